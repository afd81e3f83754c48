#include "adverts/StatusWindow.h"
#include "platform/wine/WinePlatform.h"
#include "widgets/MessageBox.h"

#include <QtTest>

#include <QTemporaryDir>

using namespace widgets;
using namespace adverts;

// The status window drives the real Wine back end; a stand-in "wine" on PATH records what it is asked to
// start.
class StatusWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    QByteArray m_oldPath;
    QString m_folder = QStringLiteral("C:\\Program Files\\Yahoo!\\Messenger");

    // What the stand-in wrote, once it has written all of it (it ends in "|").
    QString started() {
        QString text;
        for (int i = 0; i < 200 && !text.endsWith(QLatin1Char('|')); ++i) {
            QTest::qWait(10);
            QFile record(m_scratch.filePath("started"));
            if (record.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(record.readAll());
        }
        return text;
    }

private slots:
    void initTestCase() {
        QDir(m_scratch.path()).mkdir("bin");
        QFile wine(m_scratch.filePath("bin/wine"));
        wine.open(QIODevice::WriteOnly);
        wine.write("#!/bin/sh\nprintf '%s|' \"$@\" \"$WINEPREFIX\" > \"" +
                   m_scratch.filePath("started").toUtf8() + "\"\n");
        wine.close();
        wine.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", m_scratch.filePath("bin").toUtf8() + ":" + m_oldPath);
    }
    void cleanupTestCase() { qputenv("PATH", m_oldPath); }
    void init() { QFile::remove(m_scratch.filePath("started")); }

    void runsThroughItsStatesAndForgetsLinesOnClose() {
        platform::wine::WinePlatform system(m_scratch.filePath("prefix").toStdString());
        StatusWindow status([this] { return m_folder; }, system);
        status.setCloseEnabled(false);
        status.showStatus();
        QCOMPARE(status.heading(), QString("Applying selected Options ..."));
        QVERIFY(status.barRunning());
        status.addLine("Urls: Successfully Patched");
        status.finish();
        QCOMPARE(status.heading(), QString("Applying Options Complete"));
        QVERIFY(!status.barRunning());

        // A second action while the window is still up keeps the heading and appends.
        status.showStatus();
        status.addLine("Contact Card: Removed");
        QCOMPARE(status.heading(), QString("Applying Options Complete"));
        QVERIFY(!status.barRunning());
        QCOMPARE(status.lines(), QStringList({"Urls: Successfully Patched", "Contact Card: Removed"}));

        // The title-bar close works while "Close" is disabled; lines go, the state is fresh next time.
        QVERIFY(!status.closeEnabled());
        status.close();
        QVERIFY(!status.isVisible());
        QVERIFY(status.lines().isEmpty());
        status.addLine("landed while hidden");
        status.setCloseEnabled(true);
        status.showStatus();
        QCOMPARE(status.heading(), QString("Applying selected Options ..."));
        QVERIFY(status.barRunning());
        QCOMPARE(status.lines(), QStringList({"landed while hidden"}));
        QVERIFY2(!QFile::exists(m_scratch.filePath("started")), "nothing is started without the tick");
    }

    void startsTheMessengerFromTheAdvertFolderWhenTicked() {
        platform::wine::WinePlatform system(m_scratch.filePath("prefix").toStdString());
        StatusWindow status([this] { return m_folder; }, system);
        status.showStatus();
        status.setOpenMessengerTicked(true);
        status.closeWindow();
        QCOMPARE(started(), "C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe|" +
                                m_scratch.filePath("prefix") + "|");

        // The tick stays for the next showing; without Wine the closing says why nothing starts.
        qputenv("PATH", "/nonexistent");
        status.showStatus();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        status.closeWindow();
        qputenv("PATH", m_scratch.filePath("bin").toUtf8() + ":" + m_oldPath);
        QVERIFY(!status.isVisible());
        QCOMPARE(
            MessageBox::lastText(),
            QString(
                R"(Cannot start C:\Program Files\Yahoo!\Messenger\YahooMessenger.exe: Wine is not installed, )"
                R"(or "wine" is not on PATH (sudo apt install wine).)"));
    }
};

QTEST_MAIN(StatusWindowTest)
#include "StatusWindowTest.moc"
