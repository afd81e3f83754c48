#include "updatedialogs/UpdateOfferDialog.h"

#include "platform/Platform.h"
#include "update/PinnedFile.h"
#include "updatedialogs/UpdateCheck.h"
#include "updatedialogs/UpdateDownloadDialog.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QTimer>

std::function<void(UpdateOfferDialog&)> UpdateOfferDialog::whenShown;

UpdateOfferDialog::UpdateOfferDialog(platform::Platform& system, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      readme(new QPlainTextEdit(this)), downloadButton(new QPushButton(QStringLiteral("Download"), this)),
      openWebPageButton(new QPushButton(QStringLiteral("Open Web Page"), this)),
      okButton(new QPushButton(QStringLiteral("OK"), this)),
      httpClient([] { QCoreApplication::processEvents(); }), m_system(system) {
    setWindowTitle(QStringLiteral("New Version Available"));
    setFixedSize(478, 313);
    readme->setGeometry(8, 8, 461, 257);
    readme->setReadOnly(true); // plain text: what the server sends is never markup here
    readme->setLineWrapMode(QPlainTextEdit::NoWrap);
    readme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    readme->setBackgroundRole(QPalette::Button);
    readme->setAccessibleName(QStringLiteral("Readme"));
    downloadButton->setGeometry(162, 278, 88, 25);
    openWebPageButton->setGeometry(257, 278, 131, 25);
    okButton->setGeometry(395, 278, 74, 25);
    okButton->setDefault(true);
    setTabOrder(readme, downloadButton);
    setTabOrder(downloadButton, openWebPageButton);
    setTabOrder(openWebPageButton, okButton);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(openWebPageButton, &QPushButton::clicked, this, [this] { openWebPage(); });
    connect(downloadButton, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { download(); }); });
}

void UpdateOfferDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (whenShown)
        QTimer::singleShot(0, this, [this] { whenShown(*this); });
}

QString UpdateOfferDialog::formatSize(std::int64_t size) const {
    return QString::fromStdString(::FormatFileSize(size, sizeUnit, QLocale().groupSeparator().toStdString()));
}

void UpdateOfferDialog::openWebPage() {
    OpenWebAddress(m_system, values.updatePageUrl);
}

namespace {

// The first of the standard download folders that exists.
QDir downloadFolder(platform::Platform& system) {
    const QString local = QString::fromStdString(system.localAppDataFolder().string());
    const QString windows = QString::fromStdString(system.windowsFolder().string());
    for (const QString& folder :
         {local + QStringLiteral("/Downloaded Installations"), local + QStringLiteral("/Temp"),
          windows + QStringLiteral("/Downloaded Installations")})
        if (QDir(folder).exists())
            return QDir(folder);
    return QDir(QString::fromStdString(system.tempFolder().string()));
}

// "Failed: <status> <reason>", as the status line shows a request that failed.
QString failureText(const HttpResponse& response) {
    return QStringLiteral("Failed: ") + QString::number(response.status) + QLatin1Char(' ') +
           QString::fromStdString(response.reason);
}

QString expectedHash(const UpdateValues& values, HashType type) {
    switch (type) {
    case HashType::CRC32:
        return values.crc32;
    case HashType::MD5:
        return values.md5;
    case HashType::SHA1:
        return values.sha1;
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

    UpdateDownloadDialog download(this);
    // Shown once the partial file is gone, and held until the person has read it.
    if (const QString failure = downloadAndStart(download); !failure.isEmpty())
        download.showFailure(failure);
}

QString UpdateOfferDialog::downloadAndStart(UpdateDownloadDialog& download) {
    const QString name = QString::fromStdString(UrlFileName(values.downloadFileUrl.toStdString()));
    // The server names the file, so only a plain name in our own folder is accepted.
    if (!IsPlainFileName(name.toStdString()))
        throw std::runtime_error("The download address does not name a file that can be saved: " +
                                 values.downloadFileUrl.toStdString());
    const QDir folder = downloadFolder(m_system);
    const QString target = folder.filePath(name);

    download.setFont(font());
    download.format = [this](std::int64_t size) { return formatSize(size); };
    download.httpClient.settings.proxyHost = httpClient.settings.proxyHost;
    download.httpClient.settings.proxyPort = httpClient.settings.proxyPort;
    // Received under a new name of its own (created exclusively, so no link is followed), and given the
    // installer's name only once it is whole and its hash matched: an earlier file of that name stays
    // untouched by a download that fails.
    QFile file(folder.filePath(name + QLatin1Char('.') +
                               QString::number(QRandomGenerator::system()->generate64(), 16) + ".part"));
    // Unbuffered: a write that fails (a full disk) fails where it happens, not at some later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw std::runtime_error("Cannot create file \"" + target.toStdString() + "\". " +
                                 file.errorString().toStdString());
    struct RemoveUnlessPlaced {
        QFile& file;
        bool placed = false;
        ~RemoveUnlessPlaced() {
            if (!placed)
                file.remove();
        }
    } partial{file};
    download.fileLabel->setText(name);
    download.progressBar->setValue(0);

    // Shown from the start, so Cancel also ends a server that is slow to say how large the file is.
    download.statusLabel->setText(QStringLiteral("Getting file information"));
    download.show();
    download.httpClient.settings.deadlineMilliseconds = headDeadlineMilliseconds;
    const HttpResponse head = download.httpClient.head(values.downloadFileUrl.toStdString());
    download.httpClient.settings.deadlineMilliseconds = 0; // an installer may take long; stalls still end it
    if (!download.cancelButton->isEnabled())
        return {}; // cancelled while asking
    if (head.failed())
        return failureText(head);
    const std::int32_t maximum = ContentLength(head.headerLines);
    download.progressBar->setMaximum(std::max(maximum, 0));
    download.transferLabel->setText(formatSize(0) + " of " + formatSize(maximum) + " (0%)");
    download.statusLabel->setText(httpClient.settings.proxyHost.empty()
                                      ? QStringLiteral("Downloading file")
                                      : QStringLiteral("Downloading file using proxy server (%1:%2)")
                                            .arg(QString::fromStdString(httpClient.settings.proxyHost),
                                                 QString::fromStdString(httpClient.settings.proxyPort)));
    if (maximum <= 0)
        return QStringLiteral("Failed: The server gave no usable size for the file");
    download.httpClient.settings.maxBytes = std::min<std::int64_t>(maximum, InstallerMaxBytes);

    download.progressClock->start();
    download.startTime = UpdateDownloadDialog::clock();
    QString writeError;
    const HttpResponse response = download.httpClient.get(
        values.downloadFileUrl.toStdString(), [&](const char* data, std::size_t size) {
            if (!writeError.isEmpty())
                return;
            // Until all is written or the system says why not: a short write sets no error of its own.
            for (qint64 left = qint64(size); left > 0;) {
                const qint64 written = file.write(data + (qint64(size) - left), left);
                if (written <= 0) {
                    writeError = file.errorString();
                    download.httpClient.abort();
                    return;
                }
                left -= written;
            }
            download.showBytesReceived(size);
        });
    if (!writeError.isEmpty())
        throw std::runtime_error("Cannot write file \"" + target.toStdString() + "\". " +
                                 writeError.toStdString());
    download.showProgress(true);
    const bool failed = response.failed();
    if (failed) {
        download.statusLabel->setText(failureText(response));
    } else {
        const std::int64_t size = file.size();
        download.transferLabel->setText(formatSize(size) + " of " + formatSize(maximum) + " (" +
                                        QString::number(size * 100 / maximum) + "%)");
        download.progressBar->setValue(int(std::min<std::int64_t>(size, maximum)));
    }
    const bool cancelled = !download.cancelButton->isEnabled();
    download.cancelButton->setEnabled(false);
    download.progressClock->stop();
    download.progressBar->setValue(maximum);
    file.close();
    if (cancelled)
        return {};
    if (failed)
        return download.statusLabel->text();

    // Held open from here until it is started: Quellix starts it with its own rights, so it must be
    // exactly the bytes whose hash was checked, whatever else runs for this user meanwhile.
    PinnedFile installer(file.fileName().toStdWString());
    const auto verified = [&] {
        return HashMatches([&](const DigestConsumer& consume) { installer.read(consume); }, hashType,
                           expectedHash(values, hashType).toStdString());
    };
    const auto corrupted = [this] {
        const QString text = QStringLiteral("The downloaded file is corrupted.");
        MessageBox::ask(this, QMessageBox::Critical, text, QMessageBox::Ok);
        return text;
    };
    if (!verified())
        return corrupted();
    // The start checks the file once more where no one else can change it, by its SHA-1: the update
    // file's, or when it gives none, that of the bytes the chosen hash has just vouched for.
    std::string sha1 = values.sha1.toStdString();
    if (sha1.empty())
        sha1 = FileHash([&](const DigestConsumer& consume) { installer.read(consume); }, HashType::SHA1);
    if (const std::error_code error = installer.moveTo(target.toStdWString()))
        throw std::runtime_error("Cannot create file \"" + target.toStdString() + "\". " + error.message());
    partial.placed = true;
    MessageBox::ask(this, QMessageBox::Information,
                    QStringLiteral("The application will close to start the update."), QMessageBox::Ok);
    // The box waited for a person, and POSIX lets others change the file meanwhile: what is started by
    // that name must still be this file, with the checked content.
    if (!installer.isAt(target.toStdWString()) || !verified())
        return corrupted();
    // The program ends only for an installer that really started; a refusal leaves it running.
    if (const std::string refusal =
            m_system.startInstaller(QDir::toNativeSeparators(target).toStdWString(), sha1);
        !refusal.empty())
        throw std::runtime_error(refusal);
    QCoreApplication::quit();
    return {};
}
