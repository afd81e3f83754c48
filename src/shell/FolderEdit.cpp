#include "shell/FolderEdit.h"

#include "platform/Platform.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace shell {

using namespace widgets;

namespace {
// Kept apart from the choice itself, because a hooked browse with no folder means a cancelled
// dialog.
bool g_hooked = false;
std::optional<QString> g_nextChoice;
} // namespace

FolderEdit::FolderEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_browse(new QToolButton(this)),
      m_dialogTitle(
          QCoreApplication::translate("FolderEdit", "Select the folder where Yahoo Messenger is located.")) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_browse);
    m_browse->setText(QStringLiteral("..."));
    m_browse->setAccessibleName(QCoreApplication::translate("FolderEdit", "Browse"));
    m_browse->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_edit);
    connect(m_browse, &QToolButton::clicked, this, &FolderEdit::browse);
}

QString FolderEdit::text() const {
    return m_edit->text();
}
void FolderEdit::setText(const QString& text) {
    m_edit->setText(text);
}

void FolderEdit::setNextChoice(std::optional<QString> folder) {
    g_hooked = true;
    g_nextChoice = std::move(folder);
}

// The folder in the box where it exists, else the system drive.
QString FolderEdit::startFolder() const {
    if (!m_system)
        return m_edit->text();
    std::error_code error;
    std::filesystem::path folder = m_system->nativePath(m_edit->text().toStdString());
    // The error_code form reports an unreadable path as not a directory instead of throwing, so
    // the fallback applies.
    if (!std::filesystem::is_directory(folder, error))
        folder = m_system->nativePath("C:\\");
    return QString::fromStdWString(folder.wstring());
}

QMenu* FolderEdit::offersMenu() const {
    return m_menu && m_menu->isVisible() ? m_menu : nullptr;
}

void FolderEdit::browse() {
    const std::vector<FolderOffer> offers = g_hooked || !m_offers ? std::vector<FolderOffer>() : m_offers();
    if (offers.empty()) {
        browseFolders();
        return;
    }
    showOffers(offers);
}

void FolderEdit::refreshOffers() {
    if (offersMenu() && m_offers)
        fillMenu(m_offers()); // in place: the open menu stays where it is
}

void FolderEdit::showOffers(const std::vector<FolderOffer>& offers) {
    delete m_menu;
    m_menu = new QMenu(this);
    fillMenu(offers);
    m_menu->popup(m_browse->mapToGlobal(QPoint(0, m_browse->height())));
}

void FolderEdit::fillMenu(const std::vector<FolderOffer>& offers) {
    m_menu->clear();
    for (const FolderOffer& offer : offers) {
        QAction* action = m_menu->addAction(offer.text);
        if (offer.choose)
            connect(action, &QAction::triggered, this, offer.choose);
        else
            action->setEnabled(false);
    }
    if (!offers.empty())
        m_menu->addSeparator();
    connect(m_menu->addAction(QCoreApplication::translate("FolderEdit", "Other folder\u2026")),
            &QAction::triggered, this, &FolderEdit::browseFolders);
    m_menu->adjustSize();
}

void FolderEdit::browseFolders() {
    QString chosen;
    if (g_hooked) {
        g_hooked = false;
        chosen = g_nextChoice.value_or(QString());
    } else {
        chosen = QFileDialog::getExistingDirectory(this, m_dialogTitle, startFolder());
    }
    if (chosen.isEmpty())
        return;
    if (!m_system) {
        m_edit->setText(QDir::toNativeSeparators(chosen));
        return;
    }
    const auto folder = m_system->programPath(std::filesystem::path(chosen.toStdWString()));
    if (!folder) {
        MessageBox::plain(this,
                          QCoreApplication::translate(
                              "FolderEdit", "The folder \"%1\" is outside every drive of the Wine prefix, so "
                                            "Yahoo Messenger cannot be there. Choose a folder on one of "
                                            "its drives, such as C:.")
                              .arg(QDir::toNativeSeparators(chosen)));
        return;
    }
    m_edit->setText(QString::fromStdString(*folder));
}

} // namespace shell
