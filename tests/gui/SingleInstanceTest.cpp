/*
 * Starts the built program twice as separate processes with one shared, private environment, and
 * judges them by exit code, process state and what they print.
 */
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

// Two real copies of the program: the second brings the first forward and ends.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondCopyBringsTheFirstForwardAndEnds() {
        QTemporaryDir scratch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QUELLIX_UPDATE_FILE_URL", "");
        environment.insert("WINEPREFIX", scratch.filePath("prefix"));
        environment.insert("TMPDIR", scratch.path()); // a lock and socket of this test's own
        // When set, this names a folder of the login session, outside scratch.
        environment.remove("XDG_RUNTIME_DIR");

        QProcess first;
        first.setProcessEnvironment(environment);
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(QUELLIX_BINARY);
        QVERIFY(first.waitForStarted());
        // Ready once it listens.
        for (int i = 0; i < 500 && QDir(scratch.path()).entryList({"*.socket"}, QDir::System).isEmpty(); ++i)
            QTest::qWait(10);
        QTest::qWait(200);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(QUELLIX_BINARY);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("Quellix is already running"));

        // readAll() empties the channel, so each retry adds what came since the last one and the
        // sentence may arrive in pieces. The merged channels bring standard error in here too.
        QByteArray output;
        QTRY_VERIFY2_WITH_TIMEOUT((output += first.readAll()).contains("another copy was started"),
                                  output.constData(), 5000);
        QCOMPARE(first.state(), QProcess::Running);
        // The first copy is still running at this point; it has to be gone before scratch deletes
        // the folder it works in.
        first.kill();
        first.waitForFinished();
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
