/*
 * Numbers a tree item across its groups and greys its text when the callback, asked with that
 * number, says so.
 */
#include "shell/AvailabilityDelegate.h"

#include "shell/OptionLists.h"

#include <QTreeWidget>

AvailabilityDelegate::AvailabilityDelegate(QTreeWidget* list, std::function<bool(int)> paintedGrey)
    : QStyledItemDelegate(list), m_list(list), m_paintedGrey(std::move(paintedGrey)) {}

void AvailabilityDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.parent().isValid())
        return; // a group heading
    // Adds up the children of the groups above: with groups of 3 and 4 options, row 1 of the
    // second group becomes 3 + 1 = 4.
    int position = index.row();
    for (int group = 0; group < index.parent().row(); ++group)
        position += m_list->topLevelItem(group)->childCount();
    if (m_paintedGrey(position))
        option->palette.setColor(QPalette::Text, greyText());
}

QColor AvailabilityDelegate::textColor(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.palette = m_list->palette();
    initStyleOption(&option, index);
    return option.palette.color(QPalette::Text);
}
