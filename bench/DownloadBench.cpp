// A 256 MiB installer fetched as the update's download does it on Windows, every check on (the signed
// size and SHA-256, hashed while the bytes arrive, and the hash the main window is set to compare),
// against the curl command line, both from the same loopback server.
#include "update/InstallerDownload.h"

#include "BenchSummary.h"
#include "LoopbackHttpServer.h"
#include "UpdateSigning.h"

#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

using namespace update;

extern char** environ;

namespace {

constexpr std::size_t kSize = 256u << 20;

struct Served {
    LoopbackHttpServer server;
    UpdateStatement statement;
};

Served& served() {
    static Served instance;
    static const bool ready = [] {
        const std::string installer(kSize, 'Q');
        instance.statement = standin::statementFor("Quellix", "1.0.5.0", "Setup.exe", installer);
        instance.server.on("/Setup.exe",
                           {LoopbackHttpServer::response(
                               "200 OK", {"Content-Length: " + std::to_string(kSize)}, installer)});
        return true;
    }();
    (void)ready;
    return instance;
}

QTemporaryDir& scratch() {
    static QTemporaryDir folder;
    return folder;
}

void Download(benchmark::State& state) {
    const std::string url = served().server.url("/Setup.exe"); // the 256 MiB reply is made here, untimed
    InstallerDownloadRequest request;
    request.url = url;
    request.folder = scratch().path().toStdString();
    request.statement = served().statement;
    request.hashType = HashType::None; // as the main window sets it
    request.headDeadlineMilliseconds = 15000;
    for (auto _ : state) {
        InstallerDownload download;
        const InstallerDownloadResult result = download.run(request, {});
        if (result.outcome != InstallerDownloadResult::Outcome::Saved)
            state.SkipWithError("the download did not complete");
        std::filesystem::remove(result.installer);
    }
}
BENCHMARK(Download)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void Curl(benchmark::State& state) {
    const std::string url = served().server.url("/Setup.exe");
    const std::string target = (std::filesystem::path(scratch().path().toStdString()) / "curl.out").string();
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
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        // Throughput of ours over curl's: the inverse ratio of the times.
        bench::printMeasure("installer_download_vs_curl",
                            results.nanoseconds("Curl") / results.nanoseconds("Download"), ">=", 0.9);
    });
}
