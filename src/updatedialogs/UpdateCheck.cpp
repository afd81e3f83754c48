/*
 * Runs the check for updates inside the program: fetches the update file and its readme, judges
 * what was read, and shows the offer or a message. A Check carries one round, from start() through
 * fetch(), advance() and a callback to finish(), which reports back. checkInBackground leaves the
 * result to offerBackground, which waits for a good moment; checkNow waits in an event loop of its
 * own; both end in conclude(). The constructor fills g_updateSectionName, which the reading and
 * the judging share.
 */
#include "updatedialogs/UpdateCheck.h"

#include "platform/Platform.h"
#include "updatedialogs/UpdateOfferDialog.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "workflows/ActivityLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>

namespace updatedialogs {

using namespace update;
using namespace workflows;
using namespace widgets;

std::string g_updateSectionName;

namespace {

QString failureLine(const HttpResponse& response) {
    return QCoreApplication::translate("UpdateCheck", "Failed: ") + QString::number(response.status) +
           QLatin1Char(' ') + QString::fromStdString(response.reason);
}

// Text in the encoding its byte-order mark names, else in the system's 8-bit code page.
QString loadText(const QByteArray& bytes) {
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decode(*encoding);
        return decode(bytes);
    }
    return QString::fromLocal8Bit(bytes);
}

} // namespace

UpdateCheck::UpdateCheck(platform::Platform& system, QObject* parent)
    : QObject(parent), m_system(system), m_font(QStringLiteral("Segoe UI"), 9),
      m_fontReadme(QStringLiteral("Calibri"), 9) {
    const QStringList arguments = QCoreApplication::arguments();
    g_updateSectionName = sectionNameFor(QCoreApplication::applicationFilePath().toStdString(),
                                         arguments.value(1).toStdString());
}

bool openWebAddress(platform::Platform& system, const QString& address) {
    // Only web pages: an update file must not make the shell run anything.
    if (!address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return false;
    return system.openUrl(address.toStdString());
}

// The two fetches of a check, carried by the event loop: a timer advances the transfer under way, so
// nothing ever waits on the network. Each document lands in a new temporary file "AU….tmp", deleted
// once read.
class UpdateCheck::Check : public QObject {
public:
    // The box takes proxy, size unit and hash type now, while the version and the keys are read
    // from the owner in conclude(). The deadline starts here and covers both fetches together.
    Check(UpdateCheck& owner, std::function<void()> finished)
        : m_owner(owner), m_finished(std::move(finished)), m_box(owner.m_system) {
        m_box.setFont(owner.m_font);
        m_box.setReadmeFont(owner.m_fontReadme);
        m_box.setProxy(owner.proxyAddress.toStdString(), owner.proxyPort.toStdString());
        m_box.setSizeUnit(owner.sizeUnit);
        m_box.setHashType(owner.hashType);
        m_deadline.setRemainingTime(CheckDeadlineMilliseconds);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { advance(); });
    }

    void start() {
        if (!m_owner.updateFileUrl.isEmpty())
            fetch(m_owner.updateFileUrl, kUpdateFileMaxBytes,
                  [this](const HttpResponse& response, QFile& file) { updateFileFetched(response, file); });
        else
            readme();
    }

    UpdateOfferDialog& box() { return m_box; }
    QString checkFailure; // the update file could not be fetched: then nothing is known about versions
    bool done = false;

private:
    using Fetched = std::function<void(const HttpResponse&, QFile&)>;

    void fetch(const QString& url, std::int64_t maxBytes, Fetched then) {
        // This deletes the file of the fetch before, so a callback must be done with its file
        // before it starts the next fetch.
        m_file = std::make_unique<QTemporaryFile>(
            QDir(QString::fromStdString(m_owner.m_system.tempFolder().string())).filePath("AUXXXXXX.tmp"));
        m_file->setAutoRemove(true);
        if (!m_file->open())
            throw std::runtime_error("Cannot create a temporary file: " +
                                     m_file->errorString().toStdString());
        // The dialog's client lends its settings; the bounds are this fetch's own.
        HttpClient client;
        HttpSettings settings = m_box.http();
        settings.maxBytes = maxBytes;
        // The second fetch gets what the first left over: with 15000 ms in all and 4000 spent on
        // the update file, the readme has 11000. An expired deadline gives 1, not 0.
        settings.deadlineMilliseconds = std::max<qint64>(1, m_deadline.remainingTime());
        client.setSettings(settings);
        m_data = [this](const char* data, std::size_t size) { m_file->write(data, qint64(size)); };
        m_transfer = client.start(url.toStdString(), false, m_data);
        m_then = std::move(then);
        m_timer.start();
    }

    void advance() {
        if (!m_transfer->advance())
            return;
        // Stopped before the callback, which may start the next fetch and with it the timer.
        m_timer.stop();
        const HttpResponse response = m_transfer->response();
        m_transfer.reset();
        // Writing left the position at the end; the callback reads from the start.
        m_file->flush();
        m_file->seek(0);
        // Moved out first: the callback may call fetch(), which assigns m_then and would otherwise
        // replace the function while it runs.
        const Fetched then = std::move(m_then);
        bool failed = true;
        // `failed` stays true when the callback throws; finish() then still ends the check, or
        // checkNow would go on waiting.
        runHandler(nullptr, [&] {
            then(response, *m_file);
            failed = false;
        });
        if (failed)
            finish();
    }

    void updateFileFetched(const HttpResponse& response, QFile& file) {
        if (response.failed()) {
            m_box.setReadme(failureLine(response));
            checkFailure = QString::fromStdString(failureText(response));
        }
        // After a failed fetch the empty values take the same path, so finish() is still reached.
        UpdateValues values = response.failed() ? UpdateValues{}
                                                : readUpdateValues(ProfileText(file.readAll().toStdString()),
                                                                   g_updateSectionName);
        // Neither the readme nor the page is signed: only the update file's own site may name them.
        const std::string site = m_owner.updateFileUrl.toStdString();
        if (!isOnUpdateSite(values.readmeFileUrl, site))
            values.readmeFileUrl.clear();
        // An unusable readme address is dropped, but the page falls back to the address the
        // program itself knows.
        if (!isOnUpdateSite(values.updatePageUrl, site))
            values.updatePageUrl = m_owner.updatePageUrl.toStdString();
        // Must come before readme(), which takes its address from the box.
        m_box.setValues(std::move(values));
        readme();
    }

    void readme() {
        // This can still be inside start(), so the check may be done before its caller begins to
        // wait.
        if (m_box.values().readmeFileUrl.empty())
            return finish();
        fetch(QString::fromStdString(m_box.values().readmeFileUrl), ReadmeMaxBytes,
              [this](const HttpResponse& response, QFile& file) {
                  if (response.failed()) {
                      // A readme that cannot be fetched does not spoil the check: the failure line
                      // takes its place and checkFailure is left alone.
                      m_box.setReadme(failureLine(response));
                  } else {
                      m_box.setReadme(loadText(file.readAll()));
                  }
                  finish();
              });
    }

    void finish() {
        m_file.reset();
        done = true;
        m_finished();
    }

    UpdateCheck& m_owner;
    std::function<void()> m_finished;
    UpdateOfferDialog m_box;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    // Members are destroyed in reverse order, so a transfer cut short goes before the sink and the
    // file it writes to.
    std::unique_ptr<QTemporaryFile> m_file;
    std::function<void(const char*, std::size_t)> m_data;
    std::unique_ptr<HttpTransfer> m_transfer;
    Fetched m_then;
};

// Defined here because destroying m_background needs the complete Check.
UpdateCheck::~UpdateCheck() = default;

void UpdateCheck::checkInBackground(std::function<bool()> mayOffer) {
    m_mayOffer = std::move(mayOffer);
    // finish() can run inside the Check's own advance(), and offerBackground destroys the Check,
    // so that call is put off to the event loop.
    m_background = std::make_unique<Check>(
        *this, [this] { QTimer::singleShot(0, this, [this] { offerBackground(); }); });
    try {
        m_background->start();
    } catch (...) {
        m_background.reset();
        throw;
    }
}

// From the event loop, once nothing else is under way; the check goes afterwards.
void UpdateCheck::offerBackground() {
    if (!m_background)
        return; // replaced by a manual check meanwhile
    if (m_mayOffer && !m_mayOffer()) {
        // Asks again every 100 ms until the offer is allowed or checkNow has dropped the check.
        QTimer::singleShot(100, this, [this] { offerBackground(); });
        return;
    }
    // Taken out of the member before the dialog runs its event loop: a checkNow from there resets
    // m_background and would otherwise destroy the check in use.
    const std::unique_ptr<Check> check = std::move(m_background);
    conclude(*check, true);
}

bool UpdateCheck::checkNow(bool quiet) {
    m_background.reset(); // the quiet check is replaced by this one
    QEventLoop wait;
    Check check(*this, [&wait] { wait.quit(); });
    check.start();
    // quit() before exec() has no effect, so waiting for a check that already finished inside
    // start() would not end.
    if (!check.done)
        wait.exec();
    return conclude(check, quiet);
}

bool UpdateCheck::conclude(Check& check, bool quiet) {
    UpdateOfferDialog& box = check.box();
    // After a failed fetch there is nothing to judge, and the failure text comes from checkFailure
    // instead of the verdict.
    if (check.checkFailure.isEmpty())
        box.setVerdict(judgeUpdate(box.values(), g_updateSectionName, version.toStdString(), keys));
    const UpdateVerdict& verdict = box.verdict();
    const QString failure =
        !check.checkFailure.isEmpty() ? check.checkFailure : QString::fromStdString(verdict.refusal);
    // Written for quiet checks too, which show no message when they fail.
    ActivityLog(m_system).write("update check: " + (!failure.isEmpty() ? failure.toStdString()
                                                    : verdict.newer
                                                        ? "version " + verdict.version + " is offered"
                                                        : std::string("no newer version")));
    // An offer is shown even when `quiet`; true means that the dialog was shown, not that the user
    // accepted.
    if (verdict.newer) {
        box.allowDownload();
        box.exec();
        return true;
    }
    // A failure comes first. Then a file that names a Version, or gives no page, leads to the
    // plain message; the question about the web page is left for no Version but a known page.
    if (!quiet) {
        if (!failure.isEmpty()) {
            MessageBox::ask(
                nullptr, QMessageBox::Warning,
                QCoreApplication::translate("UpdateCheck", "The check for updates could not be made.\n") +
                    failure,
                QMessageBox::Ok);
        } else if (!box.values().version.empty() || box.values().updatePageUrl.empty()) {
            MessageBox::ask(
                nullptr, QMessageBox::Information,
                QCoreApplication::translate("UpdateCheck", "There are no new versions available."),
                QMessageBox::Ok);
        } else if (MessageBox::ask(nullptr, QMessageBox::Question,
                                   QCoreApplication::translate(
                                       "UpdateCheck",
                                       "There are no advertised versions available.\nDo you want to open "
                                       "the update web page?"),
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            openWebAddress(m_system, QString::fromStdString(box.values().updatePageUrl));
        }
    }
    return false;
}

} // namespace updatedialogs
