/*
 * Checks for a newer version: it fetches the update file, reads this program's section from it,
 * fetches the readme that the section names, and compares versions. A newer version opens the
 * notify box; otherwise a message tells the result unless the check is silent. The box is made at
 * the start of each check even if it is not shown, because it holds the HTTP client and the values
 * read. Fetched documents pass through temporary files that are deleted when their block ends.
 * UpdateSectionName is global, so the TNuxAppUpdate made last decides which section is read.
 */
#include "update/NuxAppUpdate.h"

#include "platform/Platform.h"
#include "shell/MessageBox.h"
#include "update/NuxAppUpdateNotify.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryFile>

std::string UpdateSectionName;

namespace {

// `file` is still on disk when this is returned, also after a failed request; whoever receives it
// has to delete it.
struct Fetched {
    HttpResponse response;
    QString file;
};

// A new uniquely named file "AU….tmp" in the temporary folder receives the document.
Fetched fetch(platform::Platform& system, HttpClient& client, const QString& url) {
    QTemporaryFile file(QDir(QString::fromStdString(system.tempFolder().string())).filePath("AUXXXXXX.tmp"));
    // Otherwise the file would vanish with this local object before the caller could read it.
    file.setAutoRemove(false);
    if (!file.open())
        throw std::runtime_error("Cannot create a temporary file: " + file.errorString().toStdString());
    // The name is taken after open(), which replaces the XXXXXX; before that fileName() is empty.
    Fetched fetched{{}, file.fileName()};
    fetched.response = client.get(
        url.toStdString(), [&file](const char* data, std::size_t size) { file.write(data, qint64(size)); });
    // Flushes what is buffered, so that the caller, who opens the file anew by name, finds all of
    // it.
    file.close();
    return fetched;
}

QString failureLine(const HttpResponse& response) {
    return QStringLiteral("Failed: ") + QString::number(response.status) + QLatin1Char(' ') +
           QString::fromStdString(response.reason);
}

// Text in the encoding its byte-order mark names, else in the system's 8-bit code page.
QString loadText(const QByteArray& bytes) {
    // Bytes that begin with EF BB BF are read as UTF-8, with FF FE as UTF-16; the decoder leaves
    // the mark out of the text. Without a mark there is no value here.
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decode(*encoding);
        return decode(bytes);
    }
    return QString::fromLocal8Bit(bytes);
}

// Deletes the file at the end of the scope, on an exception as well. A QFile on the same file must
// be declared after it, so that it is closed first.
class RemoveFile {
public:
    explicit RemoveFile(QString file) : m_file(std::move(file)) {}
    ~RemoveFile() { QFile::remove(m_file); }

private:
    QString m_file;
};

} // namespace

TNuxAppUpdate::TNuxAppUpdate(platform::Platform& system, QObject* parent)
    : QObject(parent), m_system(system), m_font(QStringLiteral("Segoe UI"), 9),
      m_fontReadme(QStringLiteral("Calibri"), 9) {
    // Entry 0 is the program itself; value(1) gives an empty string when no argument was passed,
    // where at(1) would need a length check.
    const QStringList arguments = QCoreApplication::arguments();
    UpdateSectionName = SectionNameFor(QCoreApplication::applicationFilePath().toStdString(),
                                       arguments.value(1).toStdString());
}

bool OpenWebAddress(platform::Platform& system, const QString& address) {
    // Only web pages: an update file must not make the shell run anything.
    if (!address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return false;
    return system.openUrl(address.toStdString());
}

// A newer version opens the box even when Silent is set; Silent only holds back the messages about
// finding none.
bool TNuxAppUpdate::CheckForUpdate(bool Silent) {
    bool result = true;
    TNuxAppUpdateNotifyBox box(m_system);
    box.setFont(m_font);
    box.ReadmeMemo->setFont(m_fontReadme);
    box.HttpCli1.settings.proxyHost = ProxyAddress.toStdString();
    box.HttpCli1.settings.proxyPort = ProxyPort.toStdString();
    box.FileSizeUnit = FileSizeUnit;
    box.HashType = HashType;
    QString checkFailure; // the update file could not be fetched: then nothing is known about versions

    // Without an update file the values stay empty, no version counts as advertised, and the page
    // set in UpdatePageURL is not taken over either.
    if (!UpdateFileURL.isEmpty()) {
        const Fetched fetched = fetch(m_system, box.HttpCli1, UpdateFileURL);
        // Made before the response is looked at, so the file of a failed fetch is removed too.
        const RemoveFile removeAfterwards(fetched.file);
        if (fetched.response.failed()) {
            box.ReadmeMemo->setPlainText(failureLine(fetched.response));
            checkFailure = failureLine(fetched.response);
            result = false;
        }
        if (result && QFile::exists(fetched.file)) {
            QFile file(fetched.file);
            file.open(QIODevice::ReadOnly);
            const ProfileText profile(file.readAll().toStdString());
            const auto read = [&](const char* key) {
                return QString::fromStdString(profile.value(UpdateSectionName, key));
            };
            // Assigned by position, so this order has to follow the members of `values`.
            box.values = {read("DownloadFileURL"), read("ReadmeFileURL"), read("UpdatePageURL"),
                          read("Version"),         read("CRC32Hash"),     read("MD5Hash"),
                          read("SHA1Hash")};
        }
        // The page named in the update file wins. The program's own is the fallback, also after a
        // failed fetch.
        if (box.values.UpdatePageURL.isEmpty())
            box.values.UpdatePageURL = UpdatePageURL;
    }
    if (!box.values.ReadmeFileURL.isEmpty()) {
        const Fetched fetched = fetch(m_system, box.HttpCli1, box.values.ReadmeFileURL);
        const RemoveFile removeAfterwards(fetched.file);
        if (fetched.response.failed()) {
            // The failure stands where the readme would; the version comparison below goes on
            // regardless.
            box.ReadmeMemo->setPlainText(failureLine(fetched.response));
            result = false;
        } else {
            QFile file(fetched.file);
            if (file.open(QIODevice::ReadOnly))
                box.ReadmeMemo->setPlainText(loadText(file.readAll()));
        }
    }
    box.DownloadButton->setEnabled(!box.values.DownloadFileURL.isEmpty());

    if (IsNewerVersion(box.values.Version.toStdString(), Version.toStdString())) {
        box.exec();
        return true;
    }
    if (!Silent) {
        // Asked first: after a failed fetch the version is empty as well, and the branches below
        // would wrongly speak of versions.
        if (!checkFailure.isEmpty()) {
            MessageBox::ask(nullptr, QMessageBox::Warning,
                            QStringLiteral("The check for updates could not be made.\n") + checkFailure,
                            QMessageBox::Ok);
        } else if (!box.values.Version.isEmpty() || box.values.UpdatePageURL.isEmpty()) {
            // Reached when a version was advertised but is not newer, or when there is neither a
            // version nor a page to offer. A page without a version leads to the question below.
            MessageBox::ask(nullptr, QMessageBox::Information,
                            QStringLiteral("There are no new versions available."), QMessageBox::Ok);
        } else if (MessageBox::ask(
                       nullptr, QMessageBox::Question,
                       QStringLiteral("There are no advertised versions available.\nDo you want to open "
                                      "the update web page?"),
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            OpenWebAddress(m_system, box.values.UpdatePageURL);
        }
    }
    return false;
}
