#pragma once

#include "engine/OptionRules.h"
#include "engine/Options.h"

#include <QString>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class PatchEngine;
namespace platform {
class Platform;
}

// Every group open and the first column wide, without laying the list out before it first shows.
void PrepareOptionList(QTreeWidget* list);
// Rows that are read, not ticked.
void MakeReadOnly(QTreeWidget* list);
// Whether the rule makes an option unavailable; an unreadable registry value makes nothing available.
bool OptionUnavailable(PatchEngine& engine, platform::Platform& system, Rule rule);
bool OptionUnavailable(RuleInputs& inputs, Rule rule);

// The option lists hold their items in groups; these address them by their fixed index across groups.
int ItemCount(const QTreeWidget* list);
QTreeWidgetItem* ListItem(const QTreeWidget* list, int index);
// -1 for a group heading.
int ItemIndex(const QTreeWidget* list, const QTreeWidgetItem* item);

bool AnyChecked(const QTreeWidget* list);
bool Checked(const QTreeWidget* list, int index);
// The ticks of a list, for the workflows.
template <typename T> T TicksOf(const QTreeWidget* list) {
    T ticks;
    for (int i = 0; i < ItemCount(list); ++i)
        ticks.set(i, Checked(list, i));
    return ticks;
}
void CheckAll(QTreeWidget* list);
void UncheckAll(QTreeWidget* list);
// Items 0 to 4: the options that patch the executable.
bool AnyAdvertChecked(const QTreeWidget* list);
// Items 1 and 3: the options that need the HTML replacement file.
bool ReplacementNeeded(const QTreeWidget* list);

// The edit button shows while the HTML replacement file exists; items 6 and 8 name what applying does.
void RefreshOptionCaptions(QTreeWidget* list, QPushButton* editButton, platform::Platform& system);
