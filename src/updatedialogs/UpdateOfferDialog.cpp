#include "updatedialogs/UpdateOfferDialog.h"

#include "platform/Platform.h"
#include "update/InstallerDownload.h"
#include "updatedialogs/UpdateCheck.h"
#include "updatedialogs/UpdateDownloadDialog.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/SentenceText.h"

#include "ui_UpdateOfferDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace updatedialogs {

using namespace update;
using namespace widgets;

std::function<void(UpdateOfferDialog&)> UpdateOfferDialog::whenShown;

UpdateOfferDialog::UpdateOfferDialog(platform::Platform& system, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::UpdateOfferDialog>()), m_system(system) {
    m_ui->setupUi(this);
    setFixedSize(size());
    // A plain, read-only text: what the server sends is never markup here.
    m_ui->readme->setBackgroundRole(QPalette::Button);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->openWebPageButton, &QPushButton::clicked, this, [this] { openWebPage(); });
    connect(m_ui->downloadButton, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { download(); }); });
}

UpdateOfferDialog::~UpdateOfferDialog() = default;

void UpdateOfferDialog::setProxy(const std::string& host, const std::string& port) {
    m_http.proxyHost = host;
    m_http.proxyPort = port;
}

void UpdateOfferDialog::setReadme(const QString& text) {
    m_ui->readme->setPlainText(text);
}

void UpdateOfferDialog::setReadmeFont(const QFont& font) {
    m_ui->readme->setFont(font);
}

void UpdateOfferDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero timer waits until control is back in the event loop, so the hook runs after this
    // event has been handled.
    if (whenShown)
        QTimer::singleShot(0, this, [this] { whenShown(*this); });
}

QString UpdateOfferDialog::formatSize(std::int64_t size) const {
    return QString::fromStdString(formatFileSize(size, m_sizeUnit, QLocale().groupSeparator().toStdString()));
}

void UpdateOfferDialog::openWebPage() {
    openWebAddress(m_system, QString::fromStdString(m_values.updatePageUrl));
}

void UpdateOfferDialog::allowDownload() {
    const bool signedInstaller = m_verdict.statement.has_value() && !m_values.downloadFileUrl.empty();
    m_ui->downloadButton->setEnabled(signedInstaller);
    if (signedInstaller && !m_system.installsUpdates())
        m_ui->downloadButton->setToolTip(QCoreApplication::translate(
            "UpdateOfferDialog", "Opens the web page: here Quellix is updated by its package "
                                 "or a new build, not by a Windows installer."));
}

namespace {

// The first of the standard download folders that exists.
QDir downloadFolder(platform::Platform& system) {
    const QString local = QString::fromStdString(system.localAppDataFolder().string());
    const QString windows = QString::fromStdString(system.windowsFolder().string());
    // The order is the preference: without the first folder but with a local Temp, Temp wins and
    // the Windows folder is not looked at.
    for (const QString& folder :
         {local + QStringLiteral("/Downloaded Installations"), local + QStringLiteral("/Temp"),
          windows + QStringLiteral("/Downloaded Installations")})
        if (QDir(folder).exists())
            return QDir(folder);
    return QDir(QString::fromStdString(system.tempFolder().string()));
}

QString expectedHash(const UpdateValues& values, HashType type) {
    switch (type) {
    case HashType::CRC32:
        return QString::fromStdString(values.crc32);
    case HashType::MD5:
        return QString::fromStdString(values.md5);
    case HashType::SHA1:
        return QString::fromStdString(values.sha1);
    case HashType::None:
        break;
    }
    return {};
}

} // namespace

void UpdateOfferDialog::download() {
    static bool downloading = false;
    if (downloading)
        return; // one download at a time; the running one is left alone
    downloading = true;
    struct Done {
        UpdateOfferDialog* box;
        ~Done() {
            downloading = false;
            box->accept(); // the dialog closes once the download has ended
        }
    } done{this};
    if (!m_verdict.statement)
        return; // nothing signed vouches for an installer
    if (!m_system.installsUpdates()) {
        openWebPage();
        return;
    }
    UpdateDownloadDialog download(this);
    // Shown once the partial file is gone, and held until the person has read it.
    if (const QString failure = downloadAndStart(download); !failure.isEmpty())
        download.showFailure(failure);
}

QString UpdateOfferDialog::downloadAndStart(UpdateDownloadDialog& dialog) {
    InstallerDownloadRequest request;
    request.url = m_values.downloadFileUrl;
    request.folder = QDir::toNativeSeparators(downloadFolder(m_system).absolutePath()).toStdWString();
    request.statement = *m_verdict.statement;
    request.hashType = m_hashType;
    request.expectedHash = expectedHash(m_values, m_hashType).toStdString();
    request.http = m_http;
    request.headDeadlineMilliseconds = m_headDeadlineMilliseconds;

    InstallerDownload download([] { QCoreApplication::processEvents(); });
    dialog.setFont(font());
    dialog.setSizeFormat([this](std::int64_t size) { return formatSize(size); });
    dialog.setOnCancel([&download] { download.cancel(); });
    dialog.begin(QString::fromStdString(urlFileName(m_values.downloadFileUrl)));
    DownloadEvents events;
    events.status = [&](const platform::Sentence& status) { dialog.setStatus(shownText(status)); };
    events.sized = [&](std::int64_t size) { dialog.sized(size); };
    events.received = [&](std::int64_t received) { dialog.setReceived(received); };
    InstallerDownloadResult result = download.run(request, events);
    const bool cancelled = download.cancelled() || dialog.cancelled();
    dialog.finish();
    using Outcome = InstallerDownloadResult::Outcome;
    if (cancelled || result.outcome == Outcome::Cancelled)
        return {};
    if (result.outcome == Outcome::Failed)
        return result.failure ? shownText(*result.failure) : QString();
    if (result.outcome == Outcome::Corrupted) {
        const QString text =
            QCoreApplication::translate("UpdateOfferDialog", "The downloaded file is corrupted.");
        MessageBox::ask(this, QMessageBox::Critical, text, QMessageBox::Ok);
        return text;
    }
    dialog.showTransferred(result.size);
    MessageBox::ask(
        this, QMessageBox::Information,
        QCoreApplication::translate("UpdateOfferDialog", "The application will close to start the update."),
        QMessageBox::Ok);
    // The start checks the installer itself, against the signed statement, where no one else can change
    // it; the program ends only for an installer that really started.
    if (const std::string refusal =
            m_system.startInstaller(result.installer, m_values.statement, m_values.signature);
        !refusal.empty())
        throw std::runtime_error(refusal);
    QCoreApplication::quit();
    return {};
}

} // namespace updatedialogs
