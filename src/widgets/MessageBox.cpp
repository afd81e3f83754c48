#include "widgets/MessageBox.h"

#include <QApplication>

#include <deque>

namespace widgets {

namespace MessageBox {
namespace {

std::deque<QMessageBox::StandardButton> g_nextAnswers;
QString g_lastText;

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    // Recorded before the queue is looked at, so lastText() covers both kinds of box.
    g_lastText = text;
    // A queued answer is returned as it stands, without a check that it is among the buttons.
    if (!g_nextAnswers.empty()) {
        const QMessageBox::StandardButton answer = g_nextAnswers.front();
        g_nextAnswers.pop_front();
        return answer;
    }
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // texts may come from outside
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void plain(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void error(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons) {
    return show(parent, icon, text, buttons);
}

void setNextAnswer(QMessageBox::StandardButton answer) {
    g_nextAnswers.push_back(answer);
}
QString lastText() {
    return g_lastText;
}
void clearLastText() {
    g_lastText.clear();
    g_nextAnswers.clear();
}

} // namespace MessageBox

} // namespace widgets
