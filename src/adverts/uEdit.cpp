#include "adverts/uEdit.h"

TfrmEdit::TfrmEdit(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral(" Edit HTML Replacement File"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    setFixedSize(345, 295);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);
}
