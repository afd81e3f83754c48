#include "shell/AvailabilityDelegate.h"

#include "shell/OptionLists.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTreeWidget>

namespace shell {

using namespace engine;

AvailabilityDelegate::AvailabilityDelegate(QTreeWidget* list, Inputs inputs, PaintedGrey paintedGrey)
    : QStyledItemDelegate(list), m_list(list), m_inputs(std::move(inputs)),
      m_paintedGrey(std::move(paintedGrey)) {
    list->viewport()->installEventFilter(this);
}

// The list's paint, delivered from here so that its end is known: the inputs last exactly as long.
bool AvailabilityDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || m_painting || watched != m_list->viewport())
        return QStyledItemDelegate::eventFilter(watched, event);
    m_painting = true;
    QCoreApplication::sendEvent(watched, event);
    m_painting = false;
    m_paintInputs.reset();
    return true;
}

void AvailabilityDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.parent().isValid() || m_sizing)
        return; // a group heading
    int position = index.row();
    for (int group = 0; group < index.parent().row(); ++group)
        position += m_list->topLevelItem(group)->childCount();
    std::optional<RuleInputs> own;
    if (!m_painting)
        own.emplace(m_inputs());
    else if (!m_paintInputs)
        m_paintInputs.emplace(m_inputs());
    if (m_paintedGrey(position, own ? *own : *m_paintInputs))
        option->palette.setColor(QPalette::Text, greyText());
}

QSize AvailabilityDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    m_sizing = true;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizing = false;
    return size;
}

QColor AvailabilityDelegate::textColor(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.palette = m_list->palette();
    initStyleOption(&option, index);
    return option.palette.color(QPalette::Text);
}

} // namespace shell
