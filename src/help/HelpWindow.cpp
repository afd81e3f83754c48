#include "help/HelpWindow.h"

#include "skins/StoredFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace help {

using namespace skins;

HelpWindow::HelpWindow(const StoredFiles& storage, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_storage(storage), m_browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral(" Help Document"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    setFixedSize(641, 458);                  // a dialog border: not resizable
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setObjectName(QStringLiteral("helpDocument"));
    m_browser->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help document"));
    m_browser->setContextMenuPolicy(Qt::NoContextMenu);
    m_browser->setOpenLinks(false); // the document is read here; nothing opens new windows
}

void HelpWindow::showEvent(QShowEvent* event) {
    if (!m_loaded) {
        m_loaded = true;
        loadDocument();
    }
    QWidget::showEvent(event);
}

// The document is loaded once; showing the window again keeps it as the user left it.
void HelpWindow::loadDocument() {
    if (const QString translated = translatedDocument(); !translated.isEmpty()) {
        m_browser->setHtml(translated);
        return;
    }
    const auto document = m_storage.content(StoredFiles::HelpDocument);
    m_browser->setHtml(
        QString::fromUtf8(reinterpret_cast<const char*>(document.data()), qsizetype(document.size())));
}

// The document in the program's language (its locale, as the language was chosen), or empty for English.
QString HelpWindow::translatedDocument() {
    const QLocale language;
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return {};
    for (const QString& name : {language.name(), QLocale::languageToCode(language.language())}) {
        QFile file(QStringLiteral(":/help/help_") + name + QStringLiteral(".html"));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return {};
}

} // namespace help
