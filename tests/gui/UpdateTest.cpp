/*
 * Runs the update check, its offer box and its download box against a loopback HTTP server, and
 * reads back what they showed, stored and started. A fresh server and a fresh UpdateCheck are made
 * for each test; the test then sets the server's replies, queues answers for message boxes and
 * calls the check. Modal dialogs block the caller, so they are driven from inside, by the static
 * hooks whenShown and whenFailed or by a polling timer. Outcomes are judged from the last message
 * text, the status line kept in m_failure, the server's request list, the download folder and the
 * files in which starts and opened addresses are recorded.
 */
#include "updatedialogs/UpdateCheck.h"
#include "updatedialogs/UpdateDownloadDialog.h"
#include "updatedialogs/UpdateOfferDialog.h"
#include "widgets/MessageBox.h"

#include "platform/ForwardingPlatform.h"

#include "GuiTestSupport.h"
#include "LoopbackHttpServer.h"
#include "StartRecorder.h"
#include "UpdateSigning.h"
#include "shell/MainWindow.h"

#include "ui_MainWindow.h"
#include "ui_UpdateDownloadDialog.h"
#include "ui_UpdateOfferDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace engine;
using namespace skins;
using namespace update;
using namespace widgets;
using namespace adverts;
using namespace updatedialogs;
using namespace shell;

namespace {

using Server = LoopbackHttpServer;
using standin::StartRecorder;

// Hashes with whichever algorithm is passed, so it yields the MD5 as well as the SHA-1. The hex
// digits come out in upper case; the rows that test lower case rely on that to differ from the
// others.
std::string sha1Of(const std::string& bytes, QCryptographicHash::Algorithm algorithm) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), algorithm)
        .toHex()
        .toUpper()
        .toStdString();
}

// Linux installs no update: this stands in for a system that does, as Windows does, so that the
// download itself is tested there too. It records the start it is asked for as Wine's side records
// programs, or refuses it with `refusal`.
class InstallingSystem final : public platform::ForwardingPlatform {
public:
    using ForwardingPlatform::ForwardingPlatform;
    // With true here the offer's Download button fetches the installer; with Linux's own answer it
    // opens the product's page instead, as onLinuxDownloadOpensTheProductPage shows.
    bool installsUpdates() override { return true; }
    std::string startInstaller(const std::filesystem::path& downloaded, std::string_view,
                               std::string_view) override {
        // The returned text is the reason for a refusal and an empty string means the start
        // succeeded. Nothing is recorded on refusal, so a missing record file proves that no start
        // took place.
        if (!refusal.empty())
            return refusal;
        // Appending keeps a second start visible as a second line, which makes the comparison with
        // a single path fail. The closing newline is what record() waits for before it trusts the
        // text.
        std::ofstream(record, std::ios::app) << downloaded.string() << "\n";
        return {};
    }
    // Set to the same file that StartRecorder uses for programs, so the tests read a start in one
    // way on both systems.
    std::filesystem::path record;
    std::string refusal;
};

} // namespace

// The check and the download against a loopback server, with a temporary folder of their own and the
// system recording what it is asked to open or start.
class UpdateTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Owns the platform that m_system points to and that m_installing is built on, so it has to
    // outlive both.
    std::unique_ptr<standin::Installation> m_installation;
    // Borrowed from m_installation, not owned; it dangles once cleanupTestCase() has reset that.
    platform::Platform* m_system = nullptr;
    std::unique_ptr<InstallingSystem> m_installing;
    std::unique_ptr<StartRecorder> m_recorder;
    std::string m_installer; // what the server offers as the new version's installer
    std::unique_ptr<Server> m_server;
    std::unique_ptr<UpdateCheck> m_update;
    // Hashes of m_installer in upper-case hex, computed once because the installer's bytes stay
    // the same for the whole run.
    std::string m_sha1, m_md5, m_crc;
    // Counts offer boxes, but just where the hook in force does the counting: download() installs
    // a hook that leaves it at 0.
    int m_shown = 0;
    QString m_readme;
    QString m_failure; // what the download box showed as it waited to be closed

    // What a stand-in program wrote, once it has written a whole line.
    // The program the installer's start ran, as the recorder wrote it: on Windows the copy that the
    // elevated step put where only administrators can change it, elsewhere the download itself.
    QString startedInstaller([[maybe_unused]] const QString& target) {
        // Waits for the recorded line first. On Windows a copy is accepted in place of the target
        // if it has the same file name and lies in a folder whose name begins with "Quellix Update
        // "; it is then reported as the target's path, so callers compare with one value on both
        // systems. Any other path is returned as recorded and shows up in the failed comparison.
        const QString started = record(StartRecorder::Programs);
#ifdef _WIN32
        const QFileInfo copy(started.trimmed());
        if (copy.fileName() == QFileInfo(target).fileName() &&
            copy.dir().dirName().startsWith("Quellix Update "))
            return QDir::toNativeSeparators(target) + "\n";
#endif
        return started;
    }

    // Polls 200 times at 10 ms, about two seconds at most, because the writer may be another
    // process that is still starting. The wait runs the event loop. A trailing newline marks a
    // finished line; without one the result is whatever was last read, or empty if the file never
    // appeared, and the caller's comparison then fails.
    QString record(const char* name) {
        QString text;
        for (int i = 0; i < 200 && !text.endsWith(QLatin1Char('\n')); ++i) {
            QTest::qWait(10);
            QFile file(m_scratch.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(file.readAll());
        }
        return text;
    }
    // Lists the folder that the temporary-folder variables point to. cleanup() demands that it be
    // empty, so each test also checks that no temporary file was left behind.
    QStringList tempFiles() {
        return QDir(m_scratch.filePath("tmp")).entryList(QDir::Files);
    }
    QString downloads() {
        return QString::fromStdWString(
            (m_system->localAppDataFolder() / "Downloaded Installations").wstring());
    }

    // Every test starts with an installer of an earlier update in the download folder; only a verified
    // download may replace it.
    static constexpr char kEarlier[] = "an earlier installer";
    // Compares the whole folder listing as well as the content. A partial download left beside
    // Setup.exe makes the list two names long, and a replaced Setup.exe no longer reads as
    // kEarlier; either makes this false.
    bool onlyTheEarlierInstaller() {
        const QStringList files = QDir(downloads()).entryList(QDir::Files);
        QFile file(QDir(downloads()).filePath("Setup.exe"));
        return files == QStringList{"Setup.exe"} && file.open(QIODevice::ReadOnly) &&
               file.readAll() == kEarlier;
    }

    // Takes the file's raw text, so a test can serve a malformed or unsigned one. Calling it again
    // within a test changes the announcement for the next check.
    void serveUpdateFile(const std::string& section) {
        m_server->on("/VantrelUpdate.txt", {Server::response("200 OK", {}, section)});
    }
    // What the tests' key signs for the served installer, as a release would be signed.
    UpdateStatement statement(const std::string& version) {
        return standin::statementFor("UpdateTest", version, "Setup.exe", m_installer);
    }
    // The signed statement covers the program, the version, the file name and the installer, but
    // not the text in extra. Hash lines or page addresses passed there are therefore unsigned even
    // in a signed section.
    std::string section(const std::string& version, const std::string& extra = "") {
        return unsignedSection(version, extra) + standin::signedLines(statement(version));
    }
    // The extra text has to end with its own line break, since the signed lines are appended
    // straight after it. The heading "[UpdateTest]" is exactly 12 characters long, and
    // downloadFromTheStartOfferEndsTheProgram cuts it off by that length.
    std::string unsignedSection(const std::string& version, const std::string& extra = "") {
        return "[UpdateTest]\r\nVersion=" + version +
               "\r\nDownloadFileURL=" + m_server->url("/files/Setup.exe") + "\r\n" + extra;
    }
    // The system the update is started on: Windows' own; on Linux the stand-in that installs.
    platform::Platform& installingSystem() {
#ifdef _WIN32
        return *m_system;
#else
        return *m_installing;
#endif
    }
    // Makes the next start of an installer fail: Windows' prompt declined, or the stand-in refusing.
    void refuseStarts(bool refuse) {
#ifdef _WIN32
        // The variable stays set for the whole process, so a test that refuses starts would affect
        // the later ones if cleanup() did not call this with false.
        if (refuse)
            qputenv("QUELLIX_DECLINE_ELEVATION", "1");
        else
            qunsetenv("QUELLIX_DECLINE_ELEVATION");
#else
        m_installing->refusal = refuse ? "The installer was not started." : "";
#endif
    }
    // Shows the dialog, presses Download in it, and lets the check return.
    void download(const std::function<void(UpdateOfferDialog&)>& before = {}) {
        // The hook is static and outlives this call, so it holds its own copy of the callback. The
        // callback runs after the update file has been read and before the click, which lets a
        // test change conditions for the download alone. It replaces the hook from init(), so
        // m_shown and m_readme are not updated.
        UpdateOfferDialog::whenShown = [before](UpdateOfferDialog& box) {
            if (before)
                before(box);
            box.form()->downloadButton->click();
        };
        // A failure here returns from this helper but not from the test that called it; the
        // calling test still runs its remaining steps, including those that restore changed
        // settings.
        QVERIFY(m_update->checkNow(true));
    }
    // The installer's reply, its headers held back after a few bytes and then sent a byte at a time,
    // far slower than anyone waits yet fast enough never to count as a stall.
    Server::Reply tricklingHeaders() {
        // The padding makes the header block 60000 bytes longer, so at one byte at a time it
        // cannot be finished within any deadline used here.
        Server::Reply reply{Server::response("200 OK",
                                             {"Content-Length: " + std::to_string(m_installer.size()),
                                              "X-Padding: " + std::string(60000, '.')},
                                             m_installer)};
        // The pause falls directly after "X-Padding: ", which is 11 characters long. The blank
        // line that ends the headers is still far off, so the client cannot yet regard the reply's
        // headers as complete.
        reply.pauseAfter = reply.bytes.find("X-Padding: ") + 11;
        reply.trickle = true;
        return reply;
    }
    // Searching backwards from position 0 matches at the very start of the request or not at all.
    // A HEAD request, which asks for the size, does not count; just a GET for the file itself
    // does.
    bool installerRequested() {
        for (const std::string& request : m_server->requests())
            if (request.rfind("GET /files/", 0) == 0)
                return true;
        return false;
    }

private slots:
    // Runs once before all tests. The temporary-folder and data-folder variables are set before
    // downloads() is first asked for its path, so a folder derived from them already lies in the
    // scratch directory.
    void initTestCase() {
        m_installation = std::make_unique<standin::Installation>();
        m_system = &m_installation->system();
        m_installing = std::make_unique<InstallingSystem>(*m_system);
        m_installing->record = (m_scratch.filePath(StartRecorder::Programs)).toStdString();
        // The temporary folder of either system, and Wine's side's application data, in the scratch home.
        QDir(m_scratch.path()).mkpath("tmp");
        const QByteArray temp = QDir::toNativeSeparators(m_scratch.filePath("tmp")).toUtf8();
        // Unix programs look at TMPDIR, Windows ones at TMP and TEMP; setting all three covers
        // both.
        for (const char* variable : {"TMPDIR", "TMP", "TEMP"})
            qputenv(variable, temp);
        qputenv("XDG_DATA_HOME", m_scratch.filePath("data").toUtf8());
        QDir().mkpath(downloads());
        m_recorder = std::make_unique<StartRecorder>(m_scratch.path().toStdWString());
        // The bytes have to be a program that can really run: on Windows the start goes through
        // m_system instead of InstallingSystem, and it is the program's own run that gets
        // recorded.
        m_installer = StartRecorder::RunnableProgram();
        m_sha1 = sha1Of(m_installer, QCryptographicHash::Sha1);
        m_md5 = sha1Of(m_installer, QCryptographicHash::Md5);
        // Eight hex digits and the terminating zero. The format pads with zeros, so a checksum of
        // 1A2B becomes 00001A2B and keeps its full length.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08lX",
                      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(m_installer.data()),
                            uInt(m_installer.size())));
        m_crc = crc;
    }
    void cleanupTestCase() {
        // Goes from dependent to owner: the forwarding system is built on the platform that
        // m_installation owns, so the installation is released last.
        m_recorder.reset();
        m_installing.reset();
        m_installation.reset();
    }

    // Runs before each test and each data row. It restores everything a previous one may have
    // changed: replies, hooks, the last message, the record files and the planted installer.
    void init() {
        m_server = std::make_unique<Server>();
        m_update = std::make_unique<UpdateCheck>(installingSystem());
        m_update->version = "1.0.4.8";
        m_update->updateFileUrl = QString::fromStdString(m_server->url("/VantrelUpdate.txt"));
        m_update->updatePageUrl = "https://quellix.example/";
        m_shown = 0;
        m_readme.clear();
        // The default hook closes the offer with OK, so nothing is downloaded and checkNow() can
        // return. Tests that need another button replace the hook.
        UpdateOfferDialog::whenShown = [this](UpdateOfferDialog& box) {
            ++m_shown;
            m_readme = box.form()->readme->toPlainText();
            box.form()->okButton->click();
        };
        m_failure.clear();
        // A failed download keeps its box open until it is closed, so without this hook a test
        // would hang there. The status text is read before the box is closed.
        UpdateDownloadDialog::whenFailed = [this](UpdateDownloadDialog& box) {
            m_failure = box.form()->statusLabel->text();
            box.close(); // as the title bar's button does
        };
        // Lets a test take an empty last text as proof that no message box appeared since it
        // began.
        MessageBox::clearLastText();
        // Starts are appended to these files and many tests treat a missing file as proof that
        // nothing ran, so a leftover from the previous test would spoil both readings.
        for (const char* started : {StartRecorder::Programs, StartRecorder::Urls})
            QFile::remove(m_scratch.filePath(started));
        // The well-behaved reply, with the true size and the signed bytes. Tests of bad servers
        // register another reply for the same path.
        m_server->on("/files/Setup.exe",
                     {Server::response("200 OK", {"Content-Length: " + std::to_string(m_installer.size())},
                                       m_installer)});
        QFile earlier(QDir(downloads()).filePath("Setup.exe"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(kEarlier) > 0);
    }
    // Runs after each test, also a failed one. The hooks are cleared because some capture a test's
    // local variables by reference, and those are gone by now.
    void cleanup() {
        refuseStarts(false);
        UpdateOfferDialog::whenShown = nullptr;
        UpdateDownloadDialog::whenFailed = nullptr;
        QVERIFY2(tempFiles().isEmpty(), qPrintable(tempFiles().join(", ")));
        for (const QString& file : QDir(downloads()).entryList(QDir::Files))
            QFile::remove(QDir(downloads()).filePath(file));
    }

    // The served sections are headed "[UpdateTest]" by hand. If the test binary were renamed, the
    // check would look for another section and the announcements would go unseen; this test would
    // point to the cause.
    void theSectionIsNamedAfterTheProgram() {
        QCOMPARE(g_updateSectionName, std::string("UpdateTest"));
    }

    void aNewerVersionIsOfferedAnyOtherIsNot_data() {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("message");
        QTest::newRow("1.0.4.9") << "1.0.4.9" << true << "";
        QTest::newRow("equal") << "1.0.4.8" << false << "There are no new versions available.";
        QTest::newRow("1.0.4.10 is newer by number") << "1.0.4.10" << true << "";
        QTest::newRow("1.0.3.99 is older by number")
            << "1.0.3.99" << false << "There are no new versions available.";
        // With the first four parts equal, the additional fifth part makes the version newer.
        QTest::newRow("1.0.4.8.1") << "1.0.4.8.1" << true << "";
    }
    void aNewerVersionIsOfferedAnyOtherIsNot() {
        QFETCH(QString, announced);
        QFETCH(bool, offered);
        QFETCH(QString, message);
        serveUpdateFile(section(announced.toStdString()));
        // The first check is the silent one: it reports its result by return value and must not
        // show a message box. The second is the manual one, which has to tell the user when
        // nothing is newer.
        QCOMPARE(m_update->checkNow(true), offered);
        QVERIFY2(MessageBox::lastText().isEmpty(), "silent");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QCOMPARE(m_update->checkNow(false), offered);
        QCOMPARE(MessageBox::lastText(), message);
        // Both checks show the offer when there is one, hence two boxes.
        QCOMPARE(m_shown, offered ? 2 : 0);
    }

    void withoutAnAnnouncementTheWebPageIsOffered() {
        serveUpdateFile("[Other]\r\nVersion=9.9.9.9\r\n");
        MessageBox::setNextAnswer(QMessageBox::Yes);
        // The result is false although the user said yes: it tells whether a version was offered,
        // not whether a page was opened.
        QVERIFY(!m_update->checkNow(false));
        QCOMPARE(
            MessageBox::lastText(),
            QString("There are no advertised versions available.\nDo you want to open the update web page?"));
        QCOMPARE(record(StartRecorder::Urls), QString("https://quellix.example/\n"));
    }

    // A request that failed says nothing about versions: the manual check says so, and why.
    void aFailedCheckSaysItCouldNotBeMade_data() {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("why");
        QTest::newRow("server unreachable") << false << "No answer from the server: ";
        QTest::newRow("HTTP error") << true << "Failed: 500 Server Broken";
    }
    void aFailedCheckSaysItCouldNotBeMade() {
        QFETCH(bool, reachable);
        QFETCH(QString, why);
        m_server->on("/VantrelUpdate.txt", {Server::response("500 Server Broken", {}, "")});
        if (!reachable) {
            // Starting a server and destroying it at once gives a port on which nothing listens
            // any more, so the connection fails without depending on a fixed port number.
            int port = 0;
            {
                Server gone;
                port = gone.port();
            }
            m_update->updateFileUrl = QString("http://127.0.0.1:%1/VantrelUpdate.txt").arg(port);
        }
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(!m_update->checkNow(false));
        // Compares the beginning alone, because in the unreachable case the system's own wording
        // follows the colon.
        QVERIFY2(MessageBox::lastText().startsWith("The check for updates could not be made.\n" + why),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Urls)));
    }

    // An empty address turns the check off: the user gets the ordinary "no new versions" message
    // instead of a failure, and the server sees no request.
    void anEmptyAddressFetchesNothing() {
        m_update->updateFileUrl.clear();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(!m_update->checkNow(false));
        QCOMPARE(MessageBox::lastText(), QString("There are no new versions available."));
        QVERIFY(m_server->requests().empty());
    }

    void aMissingReadmeShowsItsFailureLine() {
        serveUpdateFile(section("1.0.4.9", "ReadmeFileURL=" + m_server->url("/readme.txt") + "\r\n"));
        m_server->on("/readme.txt", {Server::response("404 Readme Gone", {}, "")});
        QVERIFY(m_update->checkNow(true));
        // A failed readme does not stop the offer; its error line takes the place of the text.
        QCOMPARE(m_readme, QString("Failed: 404 Readme Gone"));

        // The reply begins with a UTF-8 byte order mark, contains HTML tags and ends its first
        // line with CR LF. The box has to drop the mark, show the tags as plain characters and
        // give a simple line break.
        m_server->on("/readme.txt",
                     {Server::response("200 OK", {}, "\xEF\xBB\xBFWhat's new: <b>not bold</b>\r\nLine two")});
        QVERIFY(m_update->checkNow(true));
        QCOMPARE(m_readme, QString("What's new: <b>not bold</b>\nLine two"));
    }

    // Neither the readme nor the page is signed: from anywhere but the update file's own site they are
    // not taken.
    void onlyTheUpdateSitesPagesAreTaken() {
        // Both servers run on this machine at the same time and differ by port, so a different
        // port is already enough to count as another site.
        Server elsewhere;
        elsewhere.on("/readme.txt", {Server::response("200 OK", {}, "planted")});
        serveUpdateFile(section("1.0.4.9", "ReadmeFileURL=" + elsewhere.url("/readme.txt") +
                                               "\r\nUpdatePageURL=" + elsewhere.url("/page") + "\r\n"));
        UpdateOfferDialog::whenShown = [this](UpdateOfferDialog& box) {
            ++m_shown;
            m_readme = box.form()->readme->toPlainText();
            // The button still opens a page, but it is the address set in UpdateCheck and not the
            // one announced, as the recorded URL shows below.
            box.form()->openWebPageButton->click();
            box.form()->okButton->click();
        };
        QVERIFY(m_update->checkNow(true));
        QCOMPARE(m_readme, QString());
        QVERIFY(elsewhere.requests().empty());
        QCOMPARE(record(StartRecorder::Urls), QString("https://quellix.example/\n"));
    }

    // With the tests' keys built in, only a release they signed is offered; whatever else the file
    // says downloads and starts nothing.
    void anAnnouncementNotVouchedForIsNotOffered_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<QString>("message");
        const QString refused = "The check for updates could not be made.\n";
        // One byte more than the real installer. Further down this statement is paired with the
        // signature of the unchanged one, so the two do not belong together.
        UpdateStatement larger = statement("1.0.4.9");
        larger.size += 1;
        // This statement is signed correctly but names Other.exe, while the address still ends in
        // Setup.exe. It gets past the signature check and has to fail on the name.
        UpdateStatement renamed = statement("1.0.4.9");
        renamed.installer = "Other.exe";
        QTest::newRow("not signed") << unsignedSection("1.0.4.9", "SHA1Hash=" + m_sha1 + "\r\n")
                                    << refused +
                                           "The update file's announcement is not signed with Quellix's "
                                           "update key.";
        QTest::newRow("signed by a stranger")
            << unsignedSection("1.0.4.9") +
                   standin::signedLines(statement("1.0.4.9"), standin::TestKey::Stranger)
            << refused + "The update file's signature does not hold for Quellix's update key.";
        QTest::newRow("a signature of another statement")
            << unsignedSection("1.0.4.9") + "Statement=" + formatUpdateStatement(larger) +
                   "\r\nSignature=" + standin::signWithTestKey(formatUpdateStatement(statement("1.0.4.9"))) +
                   "\r\n"
            << refused + "The update file's signature does not hold for Quellix's update key.";
        QTest::newRow("an older release replayed, announced as newer")
            << unsignedSection("1.0.4.9") + standin::signedLines(statement("1.0.4.7"))
            << "There are no new versions available.";
        QTest::newRow("the signed installer is not the one at the address")
            << unsignedSection("1.0.4.9") + standin::signedLines(renamed)
            << refused + "The update file's download address is not the signed installer Other.exe.";
        // The address ends in "con", a reserved device name on Windows. It is refused because the
        // signed name is Setup.exe, before anything is requested.
        QTest::newRow("an address naming a device")
            << "[UpdateTest]\r\nVersion=1.0.4.9\r\nDownloadFileURL=" + m_server->url("/files/con") + "\r\n" +
                   standin::signedLines(statement("1.0.4.9"))
            << refused + "The update file's download address is not the signed installer Setup.exe.";
    }
    void anAnnouncementNotVouchedForIsNotOffered() {
        QFETCH(std::string, file);
        QFETCH(QString, message);
        serveUpdateFile(file);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        // The manual form of the check is used because it shows its reason in a message box; a
        // silent check would hide which rule refused the announcement.
        QVERIFY(!m_update->checkNow(false));
        QCOMPARE(MessageBox::lastText(), message);
        QCOMPARE(m_shown, 0);
        QVERIFY(!installerRequested());
        QVERIFY(onlyTheEarlierInstaller());
    }

    // A build without keys may say that a newer version exists, but Download does nothing.
    void aBuildWithoutKeysNamesTheVersionButDownloadsNothing() {
        // Without keys no signature can be checked. The hash in the update file does not help,
        // since it comes from the same unsigned source as the address.
        m_update->keys.clear();
        serveUpdateFile(unsignedSection("1.0.4.9", "SHA1Hash=" + m_sha1 + "\r\n"));
        bool downloadEnabled = true;
        UpdateOfferDialog::whenShown = [&](UpdateOfferDialog& box) {
            ++m_shown;
            downloadEnabled = box.form()->downloadButton->isEnabled();
            // A click on a disabled button does nothing in Qt, so the method is called directly to
            // show that it refuses by itself as well.
            box.download(); // as a click that reached it anyway
        };
        QVERIFY(m_update->checkNow(true));
        QCOMPARE(m_shown, 1);
        QVERIFY(!downloadEnabled);
        QVERIFY(!installerRequested());
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    // sha1sum and md5sum print lower case: an update file written with them is as good.
    void aVerifiedDownloadEndsTheProgramAndStartsTheInstaller_data() {
        // The hash type travels through the data table as an int and is cast back in the test,
        // which spares registering the enum with Qt's type system.
        QTest::addColumn<int>("hashType");
        QTest::addColumn<bool>("lowerCase");
        QTest::newRow("SHA-1") << int(HashType::SHA1) << false;
        QTest::newRow("SHA-1 in lower case") << int(HashType::SHA1) << true;
        QTest::newRow("MD5") << int(HashType::MD5) << false;
        QTest::newRow("MD5 in lower case") << int(HashType::MD5) << true;
        QTest::newRow("CRC-32") << int(HashType::CRC32) << false;
        QTest::newRow("CRC-32 in lower case") << int(HashType::CRC32) << true;
    }
    void aVerifiedDownloadEndsTheProgramAndStartsTheInstaller() {
        QFETCH(int, hashType);
        QFETCH(bool, lowerCase);
        m_update->hashType = HashType(hashType);
        // All three hashes are served in each row and hashType picks the one to compare.
        // Lower-casing the text changes the key names too, so "SHA1Hash=" becomes "sha1hash=" and
        // those rows also cover keys in another case.
        const std::string hashes =
            "SHA1Hash=" + m_sha1 + "\r\nMD5Hash=" + m_md5 + "\r\nCRC32Hash=" + m_crc + "\r\n";
        serveUpdateFile(
            section("1.0.4.9", lowerCase ? QString::fromStdString(hashes).toLower().toStdString() : hashes));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        download();
        QCOMPARE(MessageBox::lastText(), QString("The application will close to start the update."));
        QCOMPARE(m_failure, QString());
        const QString target = QDir(downloads()).filePath("Setup.exe");
        QCOMPARE(startedInstaller(target), QDir::toNativeSeparators(target) + "\n");
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The target held the earlier installer before, so equal bytes show that the verified
        // download took its place completely.
        QCOMPARE(file.readAll().toStdString(), m_installer);
    }

    // Bytes other than the signed ones are never started: the download is hashed as it arrives.
    void bytesThatDifferFromTheStatementAreNeverStarted_data() {
        QTest::addColumn<int>("hashType");
        QTest::addColumn<std::string>("extra");
        QTest::addColumn<bool>("swapped");
        // With no hash type set, the signed statement is the one thing left that can reveal the
        // change.
        QTest::newRow("another installer of the same size") << int(HashType::None) << std::string() << true;
        // Here the served bytes are the signed ones. The check is set to SHA-1, finds none in the
        // update file and has to refuse instead of skipping the comparison.
        QTest::newRow("no SHA-1 in the update file, which it is set to check")
            << int(HashType::SHA1) << std::string() << false;
        QTest::newRow("MD5 of other bytes") << int(HashType::MD5) << std::string("MD5Hash=other") << false;
    }
    void bytesThatDifferFromTheStatementAreNeverStarted() {
        QFETCH(int, hashType);
        QFETCH(std::string, extra);
        QFETCH(bool, swapped);
        m_update->hashType = HashType(hashType);
        // The row holds a marker that is replaced here by the MD5 of the installer plus one
        // letter: a well-formed hash, but one of different bytes.
        if (extra == "MD5Hash=other")
            extra = "MD5Hash=" + sha1Of(m_installer + "x", QCryptographicHash::Md5);
        if (swapped) {
            std::string other = m_installer;
            // Flips one bit in the middle byte and leaves the length alone, so the size comparison
            // passes and hashing has to find the difference.
            other[other.size() / 2] ^= 0x20;
            m_server->on(
                "/files/Setup.exe",
                {Server::response("200 OK", {"Content-Length: " + std::to_string(other.size())}, other)});
        }
        serveUpdateFile(section("1.0.4.9", extra + "\r\n"));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        download();
        QCOMPARE(MessageBox::lastText(), QString("The downloaded file is corrupted."));
        QCOMPARE(m_failure, QString("The downloaded file is corrupted."));
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    // Between the check and the start a person reads the "will close" box, and any program of the user
    // may meanwhile put other bytes under the installer's name. Windows refuses that while Quellix holds
    // the file; elsewhere the change is seen and nothing starts.
    void anInstallerChangedBeforeItsStartIsNotStarted_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("another file renamed over it") << false;
        QTest::newRow("written in place") << true;
    }
    void anInstallerChangedBeforeItsStartIsNotStarted() {
        QFETCH(bool, inPlace);
#ifndef _WIN32
        QSKIP("Linux starts no installer");
#endif
        m_update->hashType = HashType::SHA1;
        serveUpdateFile(section("1.0.4.9", "SHA1Hash=" + m_sha1 + "\r\n"));
        const QString target = QDir(downloads()).filePath("Setup.exe");
        std::string impostor = m_installer;
        impostor[impostor.size() / 2] ^= 0x20;
        bool changed = false;
        QTimer poll;
        // No answer is queued before download(), so the box really opens and blocks the test. The
        // timer still fires in the box's own event loop, and that is where the change to the file
        // is attempted.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->text() != "The application will close to start the update.")
                return;
            // Stopping first keeps a later tick from repeating the attempt. A stopped timer is
            // also the proof, checked below, that the box was found.
            poll.stop();
            if (inPlace) {
                QFile file(target);
                // Overwrites just the byte that differs. The flag becomes true if opening,
                // seeking, writing and flushing all succeed, so a refusal at any step leaves it
                // false.
                changed = file.open(QIODevice::ReadWrite) && file.seek(qint64(impostor.size() / 2)) &&
                          file.write(&impostor[impostor.size() / 2], 1) == 1 && file.flush();
            } else {
                const QString other = target + ".new";
                QFile file(other);
                const bool written =
                    file.open(QIODevice::WriteOnly) &&
                    file.write(impostor.data(), qint64(impostor.size())) == qint64(impostor.size());
                // The file has to be closed before the rename: that writes out buffered bytes, and
                // Windows would otherwise refuse because of the test's own open handle.
                file.close();
                std::error_code error;
                std::filesystem::rename(other.toStdWString(), target.toStdWString(), error);
                changed = written && !error;
            }
            MessageBox::setNextAnswer(QMessageBox::Ok); // the box that may follow
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(5);
        download();
        QVERIFY2(!poll.isActive(), "the will-close box was shown");
        QVERIFY2(!changed, "the held installer cannot be changed");
        QCOMPARE(MessageBox::lastText(), QString("The application will close to start the update."));
        // The start still takes place: the attempt on the held file failed, so the verified bytes
        // are the ones that run.
        QCOMPARE(startedInstaller(target), QDir::toNativeSeparators(target) + "\n");
    }

    // A full disk is told as such, not as a corrupted download, and leaves no part of the file.
    void aWriteThatFailsIsReportedAndLeavesNothing() {
#ifdef _WIN32
        QSKIP("the failing write comes from a POSIX file-size limit");
#else
        m_update->hashType = HashType::SHA1;
        serveUpdateFile(section("1.0.4.9", "SHA1Hash=" + m_sha1 + "\r\n"));
        // The process may then write no file beyond 1000 bytes: the installer's write fails part way.
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // By default the signal for exceeding the size limit ends the process. When it is ignored,
        // the write fails with EFBIG instead, and that is the error the message has to name.
        const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        // The limit is lowered as late as the offer box, after the update file was fetched, so
        // that it strikes the download. Just the soft limit changes; the hard one stays, which
        // allows an ordinary process to raise it again afterwards.
        download([&](UpdateOfferDialog&) {
            rlimit small = saved;
            small.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &small);
        });
        // Restored before the first comparison, since a failing one returns from the test and
        // would leave the limit in force for those that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedSignal);
        const QString target = QDir(downloads()).filePath("Setup.exe");
        QCOMPARE(MessageBox::lastText(),
                 "Cannot write file \"" + target + "\". " + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
#endif
    }

    // Each says why in the download box, which stays until it is closed.
    void downloadsThatCannotStartLeaveNothing_data() {
        QTest::addColumn<std::string>("reply");
        QTest::addColumn<QString>("failure"); // how the status line begins
        const std::string size = std::to_string(m_installer.size());
        const QString noSize = "Failed: The server gave no usable size for the file";
        QTest::newRow("no content-length") << Server::response("200 OK", {}, m_installer) << noSize;
        // The size is accepted just with a blank after the colon; "Content-Length:123" is treated
        // like a missing size.
        QTest::newRow("no blank after the colon")
            << Server::response("200 OK", {"Content-Length:" + size}, m_installer) << noSize;
        // 2147483648 is one more than the largest signed 32-bit number, 2147483647.
        QTest::newRow("larger than 2147483647")
            << Server::response("200 OK", {"Content-Length: 2147483648"}, m_installer) << noSize;
        QTest::newRow("size refused by the server")
            << Server::response("500 Server Broken", {}, "") << "Failed: 500 Server Broken";
        // The redirect to a local file is not followed; the user sees a 404 failure and nothing is
        // read from the disk.
        QTest::newRow("redirected to a file")
            << Server::response("302 Found", {"Location: file:///etc/passwd"}, "") << "Failed: 404 ";
        const QString notSigned = "Failed: The server's file is not the signed installer";
        QTest::newRow("larger than the signed installer")
            << Server::response("200 OK", {"Content-Length: 629145600"}, m_installer) << notSigned;
        // The header and the body agree with each other here, both one byte short, so it is the
        // comparison with the signed size that refuses the reply.
        QTest::newRow("smaller than the signed installer")
            << Server::response("200 OK", {"Content-Length: " + std::to_string(m_installer.size() - 1)},
                                m_installer.substr(1))
            << notSigned;
        // The announced size is right, so the download begins, but half of the body is missing.
        // This failure comes during the transfer and not from the size check.
        QTest::newRow("truncated body")
            << Server::response("200 OK", {"Content-Length: " + std::to_string(m_installer.size())},
                                m_installer.substr(0, m_installer.size() / 2))
            << "Failed: ";
    }
    void downloadsThatCannotStartLeaveNothing() {
        QFETCH(std::string, reply);
        QFETCH(QString, failure);
        m_update->hashType = HashType::None;
        m_server->on("/files/Setup.exe", {reply});
        serveUpdateFile(section("1.0.4.9"));
        download();
        // "Failed: " alone has 8 characters and "Failed: 404 " has 12. Asking for more than 12
        // makes sure that some reason follows, even in the row that expects just the prefix.
        QVERIFY2(m_failure.startsWith(failure) && m_failure.size() > QString("Failed: 404 ").size(),
                 qPrintable(m_failure));
        QVERIFY(MessageBox::lastText().isEmpty());
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    // A failed download is not taken away before it can be read: the box waits, whichever way it is
    // then closed.
    void aFailureStaysShownUntilClosed_data() {
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("the title bar") << "close";
    }
    void aFailureStaysShownUntilClosed() {
        QFETCH(QString, closedBy);
        m_update->hashType = HashType::None;
        m_server->on("/files/Setup.exe", {Server::response("503 Try Later", {}, "")});
        serveUpdateFile(section("1.0.4.9"));
        bool stayed = false, closed = false;
        UpdateDownloadDialog::whenFailed = [&](UpdateDownloadDialog& box) {
            // Gives the box time to close by itself, which would be the error. Its state is read
            // afterwards and before the test closes it.
            QTest::qWait(300);
            stayed = box.isVisible() && box.form()->statusLabel->text() == "Failed: 503 Try Later" &&
                     box.form()->cancelButton->isEnabled();
            if (closedBy == "Cancel")
                box.form()->cancelButton->click();
            else if (closedBy == "Esc")
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
            // Read before the reject() below, which would hide the box in any case and so make
            // this check meaningless.
            closed = !box.isVisible();
            box.reject(); // so that a failure here cannot hold the test
        };
        download();
        QVERIFY2(stayed, "the reason stays shown");
        QVERIFY2(closed, qPrintable(closedBy + " closes it"));
        QVERIFY2(MessageBox::lastText().isEmpty(), "closing asks nothing");
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    // The program ends only for an installer that started; when the system refuses to start it, the
    // reason is shown and the program runs on. Checked from the application's own event loop, where a
    // request to quit takes effect.
    void onlyAStartedInstallerEndsTheProgram_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("started") << true;
        QTest::newRow("refused") << false;
    }
    void onlyAStartedInstallerEndsTheProgram() {
        QFETCH(bool, starts);
        m_update->hashType = HashType::MD5;
        serveUpdateFile(section("1.0.4.9", "MD5Hash=" + m_md5 + "\r\n"));
        refuseStarts(!starts);
        MessageBox::setNextAnswer(QMessageBox::Ok); // will close
        MessageBox::setNextAnswer(QMessageBox::Ok); // the refusal
        // The main window would keep the program open; here no window does.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // An exit code that tells the two endings apart: a normal quit returns 0, while 7 comes
        // from the timer below.
        constexpr int keptRunning = 7;
        // Zero timers make the download run inside exec(), as a click by the user would. The
        // second timer ends the loop with 7 if nothing else has ended it by then, so any other
        // result means the program asked to quit.
        QTimer::singleShot(0, [this] {
            download();
            QTimer::singleShot(0, [] { QCoreApplication::exit(keptRunning); });
        });
        const bool quit = QCoreApplication::exec() != keptRunning;
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(quit, starts);
        const QString target = QDir::toNativeSeparators(QDir(downloads()).filePath("Setup.exe"));
        if (starts) {
            QCOMPARE(MessageBox::lastText(), QString("The application will close to start the update."));
            QCOMPARE(startedInstaller(target), target + "\n");
        } else {
            // The wording of the refusal depends on the system, so the test just requires a text
            // other than the one announcing the close.
            QVERIFY2(!MessageBox::lastText().isEmpty() &&
                         MessageBox::lastText() != "The application will close to start the update.",
                     qPrintable(MessageBox::lastText()));
            // A program started by mistake would need a moment to write its record; looking at
            // once could miss it.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
        }
        // A refused start is told in a message box and does not count as a failed download, so the
        // download box reports nothing in either row.
        QCOMPARE(m_failure, QString());
    }

    // Without a slash the whole address, Setup.exe, is taken as the file name. It matches the
    // signed name, so the version is offered, but there is no server to fetch from and the earlier
    // installer stays.
    void anAddressWithoutASlashNamesTheWholeFileAndFetchesNothing() {
        serveUpdateFile("[UpdateTest]\r\nVersion=1.0.4.9\r\nDownloadFileURL=Setup.exe\r\n" +
                        standin::signedLines(statement("1.0.4.9")));
        download();
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    void cancellingHalfWayDeletesThePartialFile() {
        m_update->hashType = HashType::None;
        Server::Reply reply{Server::response(
            "200 OK", {"Content-Length: " + std::to_string(m_installer.size())}, m_installer)};
        // Counted back from the end of the reply: with a body of 1000 bytes the server stops 500
        // bytes short. The headers and the first half arrive, so a partial file exists when Cancel
        // is pressed.
        reply.pauseAfter = reply.bytes.size() - m_installer.size() / 2;
        m_server->on("/files/Setup.exe", reply);
        serveUpdateFile(section("1.0.4.9"));
        QTimer poll;
        // The download box is not handed to the test, so it is looked up among the top-level
        // widgets. Waiting for received() to exceed 0 makes sure that the cancel comes during the
        // transfer and not before it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (auto* box : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<UpdateDownloadDialog*>(box);
                    dialog && dialog->isVisible() && dialog->received() > 0 &&
                    dialog->form()->cancelButton->isEnabled()) {
                    // Two answers are queued in the order of the boxes: Yes confirms the cancel,
                    // Ok closes the notice that the update was not completed.
                    MessageBox::setNextAnswer(QMessageBox::Yes);
                    MessageBox::setNextAnswer(QMessageBox::Ok);
                    // Clicked while the server still holds back the second half, so the download
                    // cannot finish first; the server is released afterwards.
                    dialog->form()->cancelButton->click();
                    m_server->resume();
                }
        });
        poll.start(5);
        download();
        QCOMPARE(MessageBox::lastText(), QString("The update was not completed."));
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    // A server slow to say how large the installer is holds "Download" no longer than the check's
    // deadline, and Cancel ends it at once; either way nothing is fetched or started.
    void aServerSlowToGiveTheSizeHoldsNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("failure");
        QTest::newRow("the deadline passes") << false << ""
                                             << "Failed: 404 ";
        QTest::newRow("cancelled") << true << "The update was not completed."
                                   << "";
    }
    void aServerSlowToGiveTheSizeHoldsNothing() {
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        QFETCH(QString, failure);
        m_update->hashType = HashType::None;
        m_server->on("/files/Setup.exe", tricklingHeaders());
        serveUpdateFile(section("1.0.4.9"));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Acts while the box still says that it is getting the file information, so the cancel
            // meets the size request and not the download.
            for (auto* box : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<UpdateDownloadDialog*>(box);
                    dialog && dialog->isVisible() &&
                    dialog->form()->statusLabel->text() == "Getting file information" &&
                    dialog->form()->cancelButton->isEnabled()) {
                    poll.stop();
                    MessageBox::setNextAnswer(QMessageBox::Yes);
                    MessageBox::setNextAnswer(QMessageBox::Ok);
                    dialog->form()->cancelButton->click();
                }
        });
        if (cancel)
            poll.start(5);
        download([cancel](UpdateOfferDialog& box) {
            // A short deadline stands for the check's; with Cancel, only Cancel may end the request.
            box.setHeadDeadline(cancel ? std::numeric_limits<int>::max() : 200);
        });
        QCOMPARE(MessageBox::lastText(), message);
        // For an empty expected text this compares nothing with nothing and passes whatever was
        // shown. The next comparison closes that gap by requiring both to be empty or both to be
        // filled.
        QCOMPARE(m_failure.left(failure.size()), failure);
        QCOMPARE(m_failure.isEmpty(), failure.isEmpty());
        QVERIFY(!installerRequested());
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
    }

    // Quellix on Linux is a native program: a Windows installer run through Wine would install a Windows
    // copy into the prefix. Download opens the product's page instead, and fetches nothing.
    void onLinuxDownloadOpensTheProductPage() {
#ifdef _WIN32
        QSKIP("Windows installs the update");
#else
        UpdateCheck check(*m_system);
        check.version = "1.0.4.8";
        check.updateFileUrl = QString::fromStdString(m_server->url("/VantrelUpdate.txt"));
        check.updatePageUrl = "https://quellix.example/";
        serveUpdateFile(section("1.0.4.9"));
        UpdateOfferDialog::whenShown = [](UpdateOfferDialog& box) {
            QVERIFY(box.form()->downloadButton->isEnabled());
            box.form()->downloadButton->click();
        };
        QVERIFY(check.checkNow(true));
        QCOMPARE(record(StartRecorder::Urls), QString("https://quellix.example/\n"));
        QVERIFY(!installerRequested());
        QVERIFY(onlyTheEarlierInstaller());
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
#endif
    }

    // Any program of the user can start the elevated step and ask it to start a file of its choosing:
    // with that file's own hash (what the step once took), a statement no key of ours signed, or the
    // signed one for a file outside the user's download folder, nothing starts.
    void aProbeThatVouchesForItselfStartsNothing() {
#ifndef _WIN32
        QSKIP("only Windows has an elevated step");
#else
        const QString publicDownloads = QDir(qEnvironmentVariable("PUBLIC")).filePath("Downloads");
        QDir().mkpath(publicDownloads);
        const QString planted = QDir(publicDownloads).filePath("Setup.exe");
        const QString inDownloads = QDir(downloads()).filePath("Setup.exe");
        // Both places receive the runnable program, so that a start wrongly allowed would really
        // run and leave a record.
        for (const QString& file : {planted, inDownloads}) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly) &&
                    out.write(m_installer.data(), qint64(m_installer.size())));
        }
        const std::string signedStatement = formatUpdateStatement(statement("1.0.4.9"));
        const struct {
            const char* name;
            QString file;
            std::string statement, signature;
        } probes[] = {
            {"its own SHA-1", inDownloads, m_sha1, ""},
            {"signed by a stranger", inDownloads, signedStatement,
             standin::signWithTestKey(signedStatement, standin::TestKey::Stranger)},
            {"an older release's statement", inDownloads, formatUpdateStatement(statement("1.0.4.7")),
             standin::signWithTestKey(formatUpdateStatement(statement("1.0.4.7")))},
            {"outside the download folder", planted, signedStatement,
             standin::signWithTestKey(signedStatement)},
        };
        for (const auto& probe : probes) {
            // Calls the platform directly, past the dialogs and their checks. The refusal
            // therefore has to come from the start itself.
            const std::string refusal = m_system->startInstaller(
                QDir::toNativeSeparators(probe.file).toStdWString(), probe.statement, probe.signature);
            QVERIFY2(!refusal.empty(), probe.name);
        }
        // The start would happen in another process, so the test waits half a second before it
        // takes the missing record as proof.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(m_scratch.filePath(StartRecorder::Programs)));
        QFile::remove(planted);
        QFile earlier(inDownloads);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(kEarlier) > 0);
#endif
    }

    void theMainWindowChecksQuietlyAtStartAndAloudOnRequest() {
        serveUpdateFile(section("1.0.4.9"));
        qputenv("QUELLIX_UPDATE_FILE_URL", m_server->url("/VantrelUpdate.txt").c_str());
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        QCOMPARE(m_shown, 0); // nothing is fetched before the window shows
        window.show();
        // The check at start runs in the background, so the offer is awaited. It is counted by the
        // hook from init(), which also closes it.
        QTRY_COMPARE(m_shown, 1);
        QCOMPARE(window.updateCheck().hashType, HashType::None);
        serveUpdateFile(section("1.0.4.8"));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(window.helpPage().form()->checkForUpdateButton, Qt::LeftButton);
        QCOMPARE(MessageBox::lastText(), QString("There are no new versions available."));
        // Emptied again so that windows made later are not pointed at a server that ends with this
        // test.
        qputenv("QUELLIX_UPDATE_FILE_URL", "");
    }

    // A server that accepts and never answers holds nothing up: the window is there and works.
    void aStalledServerNeverHoldsTheWindow() {
        Server::Reply stalled{Server::response("200 OK", {"Content-Length: 100"}, std::string(100, 'x'))};
        // Sends a single byte and then holds the rest, so the client is connected and keeps
        // waiting for a reply that does not come.
        stalled.pauseAfter = 1;
        m_server->on("/VantrelUpdate.txt", stalled);
        qputenv("QUELLIX_UPDATE_FILE_URL", m_server->url("/VantrelUpdate.txt").c_str());
        {
            GuiFixture fixture;
            MainWindow window(fixture.system());
            QVERIFY(searched(window));
            window.show();
            // Waits until the request has reached the server. Before that, a responsive window
            // would say nothing about a stalled transfer.
            QTRY_VERIFY(!m_server->requests().empty());
            QVERIFY(window.updateCheck().checkingInBackground());
            auto* ui = window.form();
            ui->pages->setCurrentWidget(window.tab(MainWindow::UiOptions));
            MessageBox::setNextAnswer(QMessageBox::Ok);
            QTest::mouseClick(window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
            QCOMPARE(MessageBox::lastText(), QString("You must select at least one option first."));
            // Asked a second time after the click: the check was still pending while the page
            // answered, so the window did not wait for it.
            QVERIFY(window.updateCheck().checkingInBackground());
        } // closing the window ends the transfer
        m_server->resume();
        qputenv("QUELLIX_UPDATE_FILE_URL", "");
    }

    // The offer at start-up comes from the running event loop, so Download there really ends the
    // program before the installer that replaces it runs.
    void downloadFromTheStartOfferEndsTheProgram() {
#if !defined(_WIN32)
        QSKIP("on Linux Download opens the page (onLinuxDownloadOpensTheProductPage)");
        const QString binary;
#elif defined(QUELLIX_BINARY_FROM_TESTS)
        // The cross-built program, found from this one's folder (a path Windows can read).
        const QString binary =
            QDir(QCoreApplication::applicationDirPath()).filePath(QUELLIX_BINARY_FROM_TESTS);
#else
        QSKIP("the program's own binary is run where it is built for this system");
        const QString binary;
#endif
        // The update file's section is named after the program that reads it.
        const std::string program = QFileInfo(binary).baseName().toStdString();
        // Removes the 12 characters of "[UpdateTest]" and puts the program's own name in their
        // place. The signed statement is made for the same name, since the one from section() is
        // for UpdateTest.
        serveUpdateFile(
            "[" + program + "]" + unsignedSection("1.0.4.9", "SHA1Hash=" + m_sha1 + "\r\n").substr(12) +
            standin::signedLines(standin::statementFor(program, "1.0.4.9", "Setup.exe", m_installer)));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifndef _WIN32
        environment.insert("QT_QPA_PLATFORM", "offscreen"); // Windows' own platform is the one linked in
#endif
        environment.insert("QUELLIX_UPDATE_FILE_URL",
                           QString::fromStdString(m_server->url("/VantrelUpdate.txt")));
        // The hooks set in this process do not reach a separate program, so the child is steered
        // through its environment.
        environment.insert("QUELLIX_ACCEPT_UPDATE", "1");
        QDir(m_scratch.path()).mkpath("program-tmp"); // its instance lock stays out of the checked folder
        environment.insert("TMPDIR", m_scratch.filePath("program-tmp"));
        // Gives the child the prefix that belongs to m_installation, so that its download can be
        // looked for under downloads() afterwards.
        environment.insert("WINEPREFIX",
                           QString::fromStdWString((m_installation->root() / "prefix").wstring()));
        QProcess quellix;
        quellix.setProcessEnvironment(environment);
        quellix.setProcessChannelMode(QProcess::MergedChannels);
        quellix.start(binary, {});
        // Allows a minute for start, download and exit. A program still running then is killed, so
        // that the test can report the failure with its output instead of leaving the process
        // behind.
        const bool ended = quellix.waitForFinished(60000);
        if (!ended)
            quellix.kill();
        QVERIFY2(ended,
                 qPrintable("the program must end once the download is verified: " + quellix.readAll()));
        QCOMPARE(quellix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quellix.exitCode(), 0);
        const QString target = QDir(downloads()).filePath("Setup.exe");
        QCOMPARE(startedInstaller(target), QDir::toNativeSeparators(target) + "\n");
    }

    // The clock is a replaceable static function, so the test sets the times itself. From 23:59:50
    // to 00:00:30 the next day are 40 seconds; a difference of the times of day alone would come
    // out negative.
    void timesAreShownAsATimeOfDayAcrossMidnight() {
        UpdateDownloadDialog box;
        box.setSizeFormat(
            [](std::int64_t size) { return QString::fromStdString(formatFileSize(size, SizeUnit::Auto)); });
        UpdateDownloadDialog::clock = [] { return QDateTime(QDate(2026, 12, 16), QTime(23, 59, 50)); };
        box.sized(4000); // the clock starts here
        UpdateDownloadDialog::clock = [] { return QDateTime(QDate(2026, 12, 17), QTime(0, 0, 30)); };
        box.showBytesReceived(1000);
        box.showProgress(true);
        box.showSpeedAndTimes();
        QCOMPARE(box.form()->elapsedTimeLabel->text(), QString("00:00:40"));
        // 1000 bytes in 40 seconds are 25 per second. The remaining 3000 bytes need 3000 / 25 =
        // 120 seconds, which is the 00:02:00 expected next.
        QCOMPARE(box.form()->speedLabel->text(), QString("25 B/sec"));
        QCOMPARE(box.form()->remainingTimeLabel->text(), QString("00:02:00"));
        // 4000 bytes are about 3.9 KB and are shown as 3 KB, so the size is cut off and not
        // rounded. The percentage comes from the bytes: 1000 of 4000 is 25.
        QCOMPARE(box.form()->transferLabel->text(), QString("1,000 B of 3 KB (25%)"));
        // A day has 86400 seconds, so the display wraps: 86461 seconds show as the 61 seconds
        // beyond the full day.
        QCOMPARE(UpdateDownloadDialog::timeOfDay(86400 + 61), QString("00:01:01"));
        // The clock is shared by all download boxes, so the real time has to be put back for the
        // ones opened later.
        UpdateDownloadDialog::clock = [] { return QDateTime::currentDateTime(); };
    }
};

// Supplies main() with an application object and runs the private slots as tests. Because the
// Q_OBJECT class is defined in a source file, its generated moc code has to be included after it,
// or the program would not link.
QTEST_MAIN(UpdateTest)
#include "UpdateTest.moc"
