#include "shell/OptionLists.h"
#include "engine/MessengerSettings.h"

#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>

namespace shell {

using namespace engine;

int itemCount(const QTreeWidget* list) {
    int count = 0;
    for (int group = 0; group < list->topLevelItemCount(); ++group)
        count += list->topLevelItem(group)->childCount();
    return count;
}

QTreeWidgetItem* listItem(const QTreeWidget* list, int index) {
    for (int group = 0; group < list->topLevelItemCount() && index >= 0; ++group) {
        QTreeWidgetItem* heading = list->topLevelItem(group);
        if (index < heading->childCount())
            return heading->child(index);
        index -= heading->childCount();
    }
    return nullptr;
}

int itemIndex(const QTreeWidget* list, const QTreeWidgetItem* item) {
    const QTreeWidgetItem* heading = item ? item->parent() : nullptr;
    if (!heading)
        return -1;
    int index = heading->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    for (int group = 0; group < list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(heading)); ++group)
        index += list->topLevelItem(group)->childCount();
    return index;
}

bool anyChecked(const QTreeWidget* list) {
    for (int i = 0; i < itemCount(list); ++i)
        if (listItem(list, i)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

void checkAll(QTreeWidget* list) {
    for (int i = 0; i < itemCount(list); ++i)
        listItem(list, i)->setCheckState(0, Qt::Checked);
}

void uncheckAll(QTreeWidget* list) {
    for (int i = 0; i < itemCount(list); ++i)
        listItem(list, i)->setCheckState(0, Qt::Unchecked);
}

bool isChecked(const QTreeWidget* list, int index) {
    return listItem(list, index)->checkState(0) == Qt::Checked;
}

bool anyAdvertChecked(const QTreeWidget* list) {
    return anyAdvertTicked(ticksOf<AdvertTicks>(list));
}

bool replacementNeeded(const QTreeWidget* list) {
    return replacementTicked(ticksOf<AdvertTicks>(list));
}

void refreshOptionCaptions(QTreeWidget* list, QPushButton* editButton, platform::Platform& system) {
    editButton->setVisible(system.fileExists(kHtmlReplacementPath));
    MessengerSettings settings(system);
    listItem(list, AdvertOption::MultipleInstances)
        ->setText(0,
                  settings.multipleInstancesOn()
                      ? QCoreApplication::translate(
                            "OptionLists", "Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8")
                      : QCoreApplication::translate(
                            "OptionLists", "Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8"));
    listItem(list, AdvertOption::SmileySearch)
        ->setText(0, settings.smileySearchOn()
                         ? QCoreApplication::translate("OptionLists", "Disable Smiley Search")
                         : QCoreApplication::translate("OptionLists", "Enable Smiley Search"));
}

namespace {
// Unlike expandAll, which lays the whole list out at once, this leaves the layout to the list's first
// showing.
void expandEveryGroup(QTreeWidgetItem* parent) {
    // Rows without children are skipped, and the recursion reaches groups nested inside groups.
    for (int i = 0; i < parent->childCount(); ++i)
        if (QTreeWidgetItem* item = parent->child(i); item->childCount() > 0) {
            item->setExpanded(true);
            expandEveryGroup(item);
        }
}
} // namespace

void prepareOptionList(QTreeWidget* list) {
    expandEveryGroup(list->invisibleRootItem());
    list->setColumnWidth(0, 420);
}

void makeReadOnly(QTreeWidget* list) {
    for (int i = 0; i < itemCount(list); ++i)
        listItem(list, i)->setFlags(listItem(list, i)->flags() & ~Qt::ItemIsUserCheckable);
}

bool isOptionUnavailable(PatchEngine& engine, platform::Platform& system, Rule rule) {
    RuleInputs inputs(engine, system);
    return isOptionUnavailable(inputs, rule);
}

bool isOptionUnavailable(RuleInputs& inputs, Rule rule) {
    try {
        return rule(inputs);
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace shell
