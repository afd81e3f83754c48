// A 256 MiB download through the download dialog (offscreen), against the curl command line, both from
// the same loopback server.
#include "platform/wine/WinePlatform.h"
#include "updatedialogs/UpdateOfferDialog.h"
#include "widgets/MessageBox.h"

#include "BenchSummary.h"
#include "LoopbackHttpServer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr std::size_t kSize = 256u << 20;

LoopbackHttpServer& server() {
    static LoopbackHttpServer instance;
    static const bool ready = [] {
        instance.on("/Setup.exe",
                    {LoopbackHttpServer::response("200 OK", {"Content-Length: " + std::to_string(kSize)},
                                                  std::string(kSize, 'Q'))});
        return true;
    }();
    (void)ready;
    return instance;
}

QTemporaryDir& scratch() {
    static QTemporaryDir folder;
    return folder;
}

void Dialog(benchmark::State& state) {
    // A stand-in "wine" so that the finished download starts nothing.
    QDir(scratch().path()).mkpath("bin");
    QFile wine(scratch().filePath("bin/wine"));
    wine.open(QIODevice::WriteOnly);
    wine.write("#!/bin/sh\n");
    wine.close();
    wine.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", scratch().filePath("bin").toUtf8() + ":" + qgetenv("PATH"));
    qputenv("TMPDIR", scratch().path().toUtf8());
    qputenv("XDG_DATA_HOME", scratch().filePath("none").toUtf8());
    platform::wine::WinePlatform system(scratch().filePath("prefix").toStdString());
    const QString url =
        QString::fromStdString(server().url("/Setup.exe")); // the 256 MiB reply is made here, untimed
    for (auto _ : state) {
        UpdateOfferDialog box(system);
        box.values.downloadFileUrl = url;
        MessageBox::setNextAnswer(QMessageBox::Ok);
        box.download();
        if (!QFile::exists(scratch().filePath("Setup.exe")))
            state.SkipWithError("the download did not complete");
        QFile::remove(scratch().filePath("Setup.exe"));
    }
}
BENCHMARK(Dialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void Curl(benchmark::State& state) {
    const std::string url = server().url("/Setup.exe");
    const std::string target = scratch().filePath("curl.out").toStdString();
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>("curl"),      const_cast<char*>("-s"),
                        const_cast<char*>("-o"),        const_cast<char*>(target.c_str()),
                        const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (::posix_spawnp(&pid, "curl", nullptr, nullptr, argv, environ) != 0)
            state.SkipWithError("no curl");
        ::waitpid(pid, nullptr, 0);
    }
}
BENCHMARK(Curl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        // Throughput of ours over curl's: the inverse ratio of the times.
        bench::printMeasure("download_vs_curl", results.nanoseconds("Curl") / results.nanoseconds("Dialog"),
                            ">=", 0.8);
    });
}
