#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QTreeWidget;

// Paints an option grey while it is unavailable; asks afresh at every paint.
class AvailabilityDelegate : public QStyledItemDelegate {
public:
    AvailabilityDelegate(QTreeWidget* list, std::function<bool(int index)> paintedGrey);

    static QColor greyText() { return QColor(128, 128, 128); }
    // The colour an item's text is painted in now.
    QColor textColor(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTreeWidget* m_list;
    std::function<bool(int)> m_paintedGrey;
};
