// "Apply Options" with every advert option on a 6 MiB stand-in, click to "Applying Options Complete",
// against copying that executable twice with cp; and, since a run flushes what it writes, against copying
// it twice and flushing each copy.
#include "adverts/StatusWindow.h"
#include "shell/AdvertsPage.h"
#include "shell/MainWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"

#include "BenchInstallations.h"
#include "BenchSummary.h"
#include "StandIn.h"
#include "ui_AdvertsPage.h"

#include <QApplication>
#include <QDir>

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

using namespace engine;
using namespace adverts;
using namespace shell;

extern char** environ;

namespace {

// The installation is a static inside the bench helper, laid out on first use, so Apply and both
// copy benchmarks work on the same 6 MiB executable.
standin::Installation& installation() {
    return bench::sixMiBInstallation();
}

std::filesystem::path executable() {
    return installation().system().nativePath("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe");
}

void Apply(benchmark::State& state) {
    platform::Platform& system = installation().system();
    QDir::setCurrent(QString::fromStdString(installation().root().string()));
    // Kept in memory before the first run, because applying the adverts changes the file and each
    // run has to begin from these bytes.
    const auto original = system.readFile("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe");
    MainWindow window(system);
    // Events are processed until the window's own search has ended, so none of that work falls
    // into the timed part.
    while (window.searching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    StatusWindow status([&window] { return window.advertFolder(); }, system);
    // The global points at a local object, hence the reset to null after the loop, before status
    // is destroyed.
    g_statusWindow = &status;
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        // The same unpatched messenger for every run.
        system.writeFile("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe", original);
        system.deleteFile("C:\\BlankQLXP.html");
        status.closeWindow();
        for (int item = 0; item <= 5; ++item)
            listItem(window.advertsPage().form()->advertOptions, item)->setCheckState(0, Qt::Checked);
        // From here the clock covers applyAdverts and the heading check. The heading is read
        // straight after the call with no event loop between, so the run passes only if it has
        // finished by the time applyAdverts returns.
        state.ResumeTiming();
        window.advertsPage().applyAdverts();
        if (status.heading() != QStringLiteral("Applying Options Complete"))
            state.SkipWithError("the run did not complete");
    }
    g_statusWindow = nullptr;
}
BENCHMARK(Apply)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Starts a program found through PATH and waits for it to end, so the cost of starting the process
// is part of the time. The argv pointers borrow from command, which outlives the spawn.
void run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        std::abort();
    ::waitpid(pid, nullptr, 0);
}

void CopyTwice(benchmark::State& state) {
    const std::string from = executable().string();
    const std::string to = (installation().root() / "copy").string();
    for (auto _ : state) {
        run({"cp", from, to + "1"});
        run({"cp", from, to + "2"});
    }
}
BENCHMARK(CopyTwice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Four processes per iteration, cp then sync for each copy, so the second copy starts only after
// the first has been flushed.
void CopyFlushedTwice(benchmark::State& state) {
    const std::string from = executable().string();
    const std::string to = (installation().root() / "copy").string();
    for (auto _ : state)
        for (const char* copy : {"1", "2"}) {
            run({"cp", from, to + copy});
            run({"sync", to + copy}); // fsync of that file alone
        }
}
BENCHMARK(CopyFlushedTwice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUELLIX_UPDATE_FILE_URL", "");
    QApplication app(argc, argv);
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        // With Apply at 100 ms and CopyTwice at 40 ms this prints 2.5, within the limit of 3.
        bench::printMeasure("apply_vs_cp", results.nanoseconds("Apply") / results.nanoseconds("CopyTwice"),
                            "<=", 3);
        bench::printMeasure("apply_vs_cp_flushed",
                            results.nanoseconds("Apply") / results.nanoseconds("CopyFlushedTwice"),
                            "<=", 1.3);
    });
}
