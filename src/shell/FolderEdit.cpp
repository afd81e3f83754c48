#include "shell/FolderEdit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {
bool g_hooked = false;
std::optional<QString> g_nextChoice;
} // namespace

FolderEdit::FolderEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_browse(new QToolButton(this)),
      m_dialogTitle(QStringLiteral("Select the folder where Yahoo Messenger is located.")) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_browse);
    m_browse->setText(QStringLiteral("..."));
    m_browse->setAccessibleName(QStringLiteral("Browse"));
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

void FolderEdit::browse() {
    QString chosen;
    if (g_hooked) {
        g_hooked = false;
        chosen = g_nextChoice.value_or(QString());
    } else {
        chosen = QFileDialog::getExistingDirectory(this, m_dialogTitle, m_edit->text());
    }
    if (!chosen.isEmpty())
        m_edit->setText(QDir::toNativeSeparators(chosen));
}
