/*
 * Compares the room each visible control of a laid-out window has with the room its text needs,
 * and separately gathers the captions such controls show. clippedTexts goes through the controls
 * kind by kind, skips those onScreen turns down and hands the rest to a check, which measures the
 * text and reports to one shared Findings. That turns each shortfall into a line of the result.
 * Sizes are read as they stand, so the window's layout must be done before the call. Both results
 * come grouped by kind of control, not by position in the window.
 */
#include "ClippedTexts.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

// Accelerator marks take no room when drawn, so "&Open" is measured and listed as "Open". The text
// is taken by value because remove() changes it in place.
QString shown(QString text) {
    return text.remove(QLatin1Char('&'));
}

// isVisibleTo asks whether the control would show if the window did, so a window not yet on the
// screen can be checked too, while a control on a hidden page is left out.
bool onScreen(const QWidget* control, const QWidget* window) {
    return control->isVisibleTo(window) && control->width() > 0;
}

// Keeps only a pointer to the window and reads its title at each finding, so the window must
// outlive this.
class Findings {
public:
    explicit Findings(const QWidget* window) : m_window(window) {}

    // Only a real shortfall counts: needing 120 with 120 at hand adds nothing, needing 121 adds
    // "needs 121 wide, has 120".
    void wide(const QString& text, int needs, int has) {
        if (needs > has)
            add(text, QStringLiteral("needs %1 wide, has %2").arg(needs).arg(has));
    }
    void tall(const QString& text, int needs, int has) {
        if (needs > has)
            add(text, QStringLiteral("needs %1 high, has %2").arg(needs).arg(has));
    }
    // simplified() turns line breaks and runs of spaces into single spaces, so a text of several
    // lines still makes one short entry.
    void add(const QString& text, const QString& why) {
        m_lines << m_window->windowTitle() + QStringLiteral(": \"") + text.simplified().left(100) +
                       QStringLiteral("\" ") + why;
    }
    QStringList lines() const { return m_lines; }

private:
    const QWidget* m_window;
    QStringList m_lines;
};

// A label showing a picture or nothing has no text to cut. The others are measured in one of two
// ways: by a text document when wrapped or rich, by font metrics when plain.
void checkLabel(const QLabel* label, Findings& found) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QRect room = label->contentsRect();
    // With AutoText the label itself decides by mightBeRichText, so asking the same question here
    // measures the text in the form it is drawn.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (label->wordWrap() || rich) {
        // Laid out as the label lays it out: wrapped at its width, or on the lines the text makes.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(label->margin());
        if (rich)
            document.setHtml(label->text());
        else
            document.setPlainText(shown(label->text()));
        // Once the width is fixed, surplus text makes more lines, so the height check below is
        // what catches it. Without wrapping, the width is left to the text.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSizeF needs = document.size();
        const QString text = rich ? document.toPlainText() : shown(label->text());
        // The document's size counts its margin on both sides, which is taken out again. One more
        // pixel makes up for rounding up: with no margin, a height of 80.2 becomes 81, then 80,
        // and fits a room of 80.
        found.wide(text, qCeil(needs.width()) - 2 * label->margin() - 1, room.width());
        found.tall(text, qCeil(needs.height()) - 2 * label->margin() - 1, room.height());
        return;
    }
    const QString text = shown(label->text());
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    found.wide(text, widest, room.width());
    // Two line breaks make three lines, so a font 16 high asks for 48.
    found.tall(text, metrics.height() * (int(text.count(QLatin1Char('\n'))) + 1), room.height());
}

// A button with an icon alone passes. Check boxes and radio buttons are judged by their size hint,
// push buttons by their text.
void checkButton(const QAbstractButton* button, Findings& found) {
    const QString text = shown(button->text());
    if (text.isEmpty())
        return;
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        // The box and its spacing come with the text.
        found.wide(text, button->sizeHint().width(), button->width());
        return;
    }
    if (qobject_cast<const QPushButton*>(button))
        found.wide(text, button->fontMetrics().horizontalAdvance(text),
                   button->width() - 8); // frame, padding
}

// Checks each tab's text against its own tab first, then whether the tabs lie inside the bar.
void checkTabs(const QTabBar* tabs, Findings& found) {
    int together = 0;
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) {
        const QString text = shown(tabs->tabText(i));
        together += tabs->tabRect(i).width();
        texts << text;
        // tabText gives the whole text even where the bar draws it shortened, so a shortened one
        // is found here.
        found.wide(text, tabs->fontMetrics().horizontalAdvance(text), tabs->tabRect(i).width() - 4);
    }
    // One tab pushed out of the bar pushes out the others in turn: said once, for all of them.
    for (int i = 0; i < tabs->count(); ++i)
        if (!tabs->rect().contains(tabs->tabRect(i))) {
            // Three tabs of 80 need 240; in a bar of 200 the third reaches past the edge, and one
            // finding names all three.
            found.add(texts.join(QStringLiteral(" | ")),
                      QStringLiteral("tabs need %1 wide together, the bar has %2")
                          .arg(together)
                          .arg(tabs->width()));
            break;
        }
}

// Each item of a list in every column shown: its check box, icon and text as its delegate sizes them,
// within its cell as far as the list's viewport shows it.
void checkItems(const QTreeWidget* list, Findings& found) {
    const int shownWidth = list->viewport()->width();
    // The lambda calls itself for child items, which it can do only through a named std::function
    // captured by reference.
    std::function<void(const QTreeWidgetItem*)> check = [&](const QTreeWidgetItem* item) {
        for (int column = 0; column < list->columnCount(); ++column) {
            if (list->isColumnHidden(column) || item->text(column).isEmpty())
                continue;
            const QModelIndex index = list->indexFromItem(item, column);
            const QRect cell = list->visualRect(index);
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.font = item->font(column);
            option.features |= QStyleOptionViewItem::HasDisplay;
            if (item->data(column, Qt::CheckStateRole).isValid())
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const int needs = list->itemDelegateForIndex(index)->sizeHint(option, index).width();
            // right() is the last pixel inside the cell, hence the 1. A cell from 100 to 299 in a
            // viewport 250 wide has min(300, 250) - 100 = 150 to show its text.
            found.wide(item->text(column), needs, std::min(cell.right() + 1, shownWidth) - cell.left());
        }
        // Items below a collapsed one are not drawn and have no cell to measure against. The
        // invisible root is named apart because its children are the top-level items.
        if (item->isExpanded() || item == list->invisibleRootItem())
            for (int i = 0; i < item->childCount(); ++i)
                check(item->child(i));
    };
    check(list->invisibleRootItem());
}

} // namespace

// findChildren looks through all levels and matches subclasses, so a tab widget's own bar is found
// too. An empty list means no check found a shortfall.
QStringList clippedTexts(QWidget* window) {
    Findings found(window);
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (onScreen(label, window))
            checkLabel(label, found);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (onScreen(button, window))
            checkButton(button, found);
    for (const QTabBar* tabs : window->findChildren<QTabBar*>())
        if (onScreen(tabs, window))
            checkTabs(tabs, found);
    for (const QTreeWidget* list : window->findChildren<QTreeWidget*>())
        if (onScreen(list, window))
            checkItems(list, found);
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        if (onScreen(group, window) && !group->title().isEmpty())
            found.wide(shown(group->title()), group->fontMetrics().horizontalAdvance(shown(group->title())),
                       group->width() - 12);
    return found.lines();
}

QStringList shownCaptions(QWidget* window) {
    QStringList captions;
    // Blank captions are dropped and repeated ones kept, one entry for each control that shows
    // them.
    const auto add = [&captions](const QString& text) {
        if (!shown(text).trimmed().isEmpty())
            captions << shown(text).trimmed();
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (onScreen(label, window) && label->pixmap().isNull())
            add(Qt::mightBeRichText(label->text())
                    ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                    : label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (onScreen(button, window))
            add(button->text());
    for (const QTabBar* tabs : window->findChildren<QTabBar*>())
        if (onScreen(tabs, window))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        if (onScreen(group, window))
            add(group->title());
    for (const QTreeWidget* list : window->findChildren<QTreeWidget*>()) {
        if (!onScreen(list, window))
            continue;
        for (int column = 0; column < list->columnCount(); ++column)
            if (!list->isColumnHidden(column) && !list->isHeaderHidden())
                add(list->headerItem()->text(column));
        // The iterator takes only a non-const widget, hence the cast; nothing is changed through
        // it. It visits every item, expanded or not, each parent before its children.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(list)); *it; ++it)
            for (int column = 0; column < list->columnCount(); ++column)
                if (!list->isColumnHidden(column))
                    add((*it)->text(column));
    }
    return captions;
}
