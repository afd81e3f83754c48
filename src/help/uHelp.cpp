#include "help/uHelp.h"

TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setWindowTitle(QStringLiteral(" Help Document"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    resize(641, 458);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
}
