#include "shell/OptionLists.h"
#include "engine/MessengerSettings.h"

#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>

int ItemCount(const QTreeWidget* list) {
    int count = 0;
    for (int group = 0; group < list->topLevelItemCount(); ++group)
        count += list->topLevelItem(group)->childCount();
    return count;
}

QTreeWidgetItem* ListItem(const QTreeWidget* list, int index) {
    for (int group = 0; group < list->topLevelItemCount() && index >= 0; ++group) {
        QTreeWidgetItem* heading = list->topLevelItem(group);
        if (index < heading->childCount())
            return heading->child(index);
        index -= heading->childCount();
    }
    return nullptr;
}

int ItemIndex(const QTreeWidget* list, const QTreeWidgetItem* item) {
    const QTreeWidgetItem* heading = item ? item->parent() : nullptr;
    if (!heading)
        return -1;
    int index = heading->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    for (int group = 0; group < list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(heading)); ++group)
        index += list->topLevelItem(group)->childCount();
    return index;
}

bool AnyChecked(const QTreeWidget* list) {
    for (int i = 0; i < ItemCount(list); ++i)
        if (ListItem(list, i)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

void CheckAll(QTreeWidget* list) {
    for (int i = 0; i < ItemCount(list); ++i)
        ListItem(list, i)->setCheckState(0, Qt::Checked);
}

void UncheckAll(QTreeWidget* list) {
    for (int i = 0; i < ItemCount(list); ++i)
        ListItem(list, i)->setCheckState(0, Qt::Unchecked);
}

bool Checked(const QTreeWidget* list, int index) {
    return ListItem(list, index)->checkState(0) == Qt::Checked;
}

bool AnyAdvertChecked(const QTreeWidget* list) {
    return AnyAdvertTicked(TicksOf<AdvertTicks>(list));
}

bool ReplacementNeeded(const QTreeWidget* list) {
    return ReplacementTicked(TicksOf<AdvertTicks>(list));
}

void RefreshOptionCaptions(QTreeWidget* list, QPushButton* editButton, platform::Platform& system) {
    editButton->setVisible(system.fileExists(HtmlReplacementPath));
    MessengerSettings settings(system);
    ListItem(list, AdvertOption::MultipleInstances)
        ->setText(0,
                  settings.multipleInstancesOn()
                      ? QCoreApplication::translate(
                            "OptionLists", "Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8")
                      : QCoreApplication::translate(
                            "OptionLists", "Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8"));
    ListItem(list, AdvertOption::SmileySearch)
        ->setText(0, settings.smileySearchOn()
                         ? QCoreApplication::translate("OptionLists", "Disable Smiley Search")
                         : QCoreApplication::translate("OptionLists", "Enable Smiley Search"));
}

namespace {
// Unlike expandAll, which lays the whole list out at once, this leaves the layout to the list's first
// showing.
void expandEveryGroup(QTreeWidgetItem* parent) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (QTreeWidgetItem* item = parent->child(i); item->childCount() > 0) {
            item->setExpanded(true);
            expandEveryGroup(item);
        }
}
} // namespace

void PrepareOptionList(QTreeWidget* list) {
    expandEveryGroup(list->invisibleRootItem());
    list->setColumnWidth(0, 420);
}

void MakeReadOnly(QTreeWidget* list) {
    for (int i = 0; i < ItemCount(list); ++i)
        ListItem(list, i)->setFlags(ListItem(list, i)->flags() & ~Qt::ItemIsUserCheckable);
}

bool OptionUnavailable(PatchEngine& engine, platform::Platform& system, Rule rule) {
    RuleInputs inputs(engine, system);
    return OptionUnavailable(inputs, rule);
}

bool OptionUnavailable(RuleInputs& inputs, Rule rule) {
    try {
        return rule(inputs);
    } catch (const std::exception&) {
        return true;
    }
}
