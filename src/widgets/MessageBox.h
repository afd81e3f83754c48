#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

namespace widgets {

// Every message box of the program, with a hook so tests can answer without a person.
namespace MessageBox {

// A plain message: no icon, an OK button, the application title as caption.
void plain(QWidget* parent, const QString& text);
// The standard box for an error that ended a handler.
void error(QWidget* parent, const QString& text);
// A question; the answer is one of `buttons`.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons);

// Tests: the next box is not shown and returns this answer; several calls answer several boxes in turn.
void setNextAnswer(QMessageBox::StandardButton answer);
// Tests: the text of the last box, shown or answered by the hook.
QString lastText();
// Tests: forgets the last text and any answers not yet used.
void clearLastText();

} // namespace MessageBox

} // namespace widgets
