#pragma once

#include "engine/OptionRules.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QTreeWidget;

namespace shell {

using namespace engine;

// Paints an option grey while it is unavailable. The rules' inputs are read once per paint of the list,
// so its items see one state of the installation; any other asking reads them afresh.
class AvailabilityDelegate : public QStyledItemDelegate {
public:
    using Inputs = std::function<RuleInputs()>;
    using PaintedGrey = std::function<bool(int index, RuleInputs& inputs)>;
    AvailabilityDelegate(QTreeWidget* list, Inputs inputs, PaintedGrey paintedGrey);

    static QColor greyText() { return QColor(128, 128, 128); }
    // The colour an item's text is painted in now.
    QColor textColor(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* m_list;
    Inputs m_inputs;
    PaintedGrey m_paintedGrey;
    bool m_painting = false;
    mutable bool m_sizing = false;                   // a colour takes no room: sizes need no rules
    mutable std::optional<RuleInputs> m_paintInputs; // during a paint
};

} // namespace shell
