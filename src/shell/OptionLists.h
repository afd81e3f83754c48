#pragma once

#include "engine/OptionRules.h"
#include "engine/Options.h"

#include <QString>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace engine {
class PatchEngine;
}
namespace platform {
class Platform;
}

namespace shell {

using namespace engine;

// Every group open and the first column wide, without laying the list out before it first shows.
void prepareOptionList(QTreeWidget* list);
// Rows that are read, not ticked.
void makeReadOnly(QTreeWidget* list);
// Whether the rule makes an option unavailable; an unreadable registry value makes nothing available.
bool isOptionUnavailable(engine::PatchEngine& engine, platform::Platform& system, Rule rule);
bool isOptionUnavailable(RuleInputs& inputs, Rule rule);

// The option lists hold their items in groups; these address them by their fixed index across groups.
int itemCount(const QTreeWidget* list);
QTreeWidgetItem* listItem(const QTreeWidget* list, int index);
// -1 for a group heading.
int itemIndex(const QTreeWidget* list, const QTreeWidgetItem* item);

bool anyChecked(const QTreeWidget* list);
bool isChecked(const QTreeWidget* list, int index);
// The ticks of a list, for the workflows.
template <typename T> T ticksOf(const QTreeWidget* list) {
    T ticks;
    for (int i = 0; i < itemCount(list); ++i)
        ticks.set(i, isChecked(list, i));
    return ticks;
}
void checkAll(QTreeWidget* list);
void uncheckAll(QTreeWidget* list);
// Items 0 to 4: the options that patch the executable.
bool anyAdvertChecked(const QTreeWidget* list);
// Items 1 and 3: the options that need the HTML replacement file.
bool replacementNeeded(const QTreeWidget* list);

// The edit button shows while the HTML replacement file exists; items 6 and 8 name what applying does.
void refreshOptionCaptions(QTreeWidget* list, QPushButton* editButton, platform::Platform& system);

} // namespace shell
