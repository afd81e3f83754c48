#include "help/uHelp.h"

#include "skins/Storage.h"

#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

TfrmHelp::TfrmHelp(const TmxStorage& storage, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_storage(storage), wbHelp(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral(" Help Document"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    setFixedSize(641, 458);                  // a dialog border: not resizable
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wbHelp);
    wbHelp->setObjectName(QStringLiteral("wbHelp"));
    wbHelp->setAccessibleName(QStringLiteral("Help document"));
    wbHelp->setContextMenuPolicy(Qt::NoContextMenu);
    wbHelp->setOpenLinks(false); // the document is read here; nothing opens new windows
}

void TfrmHelp::showEvent(QShowEvent* event) {
    if (!m_loaded) {
        m_loaded = true;
        FormCreate();
    }
    QWidget::showEvent(event);
}

// The document is loaded once; showing the window again keeps it as the user left it.
void TfrmHelp::FormCreate() {
    const auto document = m_storage.content(TmxStorage::Help);
    wbHelp->setHtml(
        QString::fromUtf8(reinterpret_cast<const char*>(document.data()), qsizetype(document.size())));
}
