#include "workflows/ChangeRun.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "platform/ForwardingPlatform.h"
#include "workflows/AdvertApply.h"
#include "workflows/RunPlan.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>

using namespace engine;
using namespace skins;
using namespace workflows;

namespace {

namespace fs = std::filesystem;

const std::string kFolder(standin::DefaultFolder);

// Every file of the tree by its path, but the program's log and lock.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    // The keys are relative to the root, so the trees of two installations in different folders
    // can be compared with each other.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        // The log gains entries with the time in them and the lock file comes from taking the
        // lock, so neither tells whether a run changed the installation.
        if (!entry.is_regular_file() || name == "Quellix.log" || name == "Run.lock")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(root).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// The loop counts from 0 to ImStatusbarAdvert, so it relies on the advert options being numbered
// without a gap and ending there. An option numbered after it has to be ticked by name, as the two
// settings are.
AdvertTicks everything() {
    AdvertTicks ticked;
    for (int option = 0; option <= AdvertOption::ImStatusbarAdvert; ++option)
        ticked.set(option);
    ticked.set(AdvertOption::MultipleInstances);
    ticked.set(AdvertOption::AutoStart);
    return ticked;
}

// "Apply Options" with every advert and two settings, planned on the run's staged view as the window and
// the command line plan it.
void planAll(ChangeRun& change) {
    EXPECT_EQ(change.begin(kFolder), "");
    const AdvertRun run{kFolder, everything()};
    AdvertPlan plan;
    EXPECT_EQ(advertRunRefusal(change.staged(), run, plan), "");
    PatchEngine engine(change.staged());
    engine.setMajorVersion(majorVersionOf(readMessengerVersion(change.staged())));
    applyAdvertRun(
        engine, change.staged(), run, plan, [] {}, change.collect());
}

std::vector<std::string> applyAll(platform::Platform& system) {
    ChangeRun change(system, ChangeRun::Mode::Commit);
    planAll(change);
    std::vector<std::string> lines;
    change.commit([&](const platform::Sentence& line) { lines.push_back(line.english()); });
    return lines;
}

TEST(ChangeRunTest, ASecondRunRefusesBeforeReadingAnythingWhileTheFirstHoldsTheInstallation) {
    standin::Installation messenger(standin::startsWithWindows());
    platform::Platform& system = messenger.system();
    std::string holder;
    const auto first = system.lockRuns(system.localAppDataPath() + "\\Quellix\\Run.lock", 0, holder);
    ASSERT_TRUE(first);
    ChangeRun second(system, ChangeRun::Mode::Commit, 200);
    EXPECT_EQ(second.begin(kFolder), platform::Refusal(refusal::kAnotherRun));

    ChangeRun dryRun(system, ChangeRun::Mode::DryRun);
    EXPECT_EQ(dryRun.begin(kFolder), "") << "a dry run takes no lock and never waits";
}

// A write refused half-way through staging, as a full disk refuses it: the file size limit makes every
// write past it fail with EFBIG.
TEST(ChangeRunTest, AFullDiskWhileStagingChangesNothingAndSaysNoSuccess) {
    standin::Installation messenger(standin::startsWithWindows());
    const auto before = filesUnder(messenger.root());
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails instead, and the run sees an ordinary error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    rlimit small = previous;
    small.rlim_cur = 1 << 20; // the backup and the executable are larger
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<std::string> lines;
    std::string error;
    // The limit holds for the whole process, so the exception is caught here and the limit
    // restored before anything else is checked.
    try {
        lines = applyAll(messenger.system());
    } catch (const platform::FileError& failure) {
        error = failure.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_TRUE(error.ends_with(" Nothing was changed.")) << error;
    // This is the system's text for EFBIG, which shows that the limit stopped the run and not some
    // other error.
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_TRUE(lines.empty()) << "no success line before the refusal";
    EXPECT_EQ(filesUnder(messenger.root()), before) << "every file as it was, no temporary left";
}

// The system, except that the n-th rename of a commit fails, as a file Windows will not let go of does.
class RenameFails final : public platform::ForwardingPlatform {
public:
    RenameFails(platform::Platform& inner, int failing)
        : platform::ForwardingPlatform(inner), m_failing(failing) {}
    // Counting starts at 1 and only the one chosen call fails; later ones go through again. It
    // throws before forwarding, so the refused file keeps its old content.
    void commitStagedFile(std::string_view temporary, std::string_view path) override {
        if (++m_renames == m_failing)
            throw platform::FileError("Cannot write file \"" + std::string(path) + "\". Access is denied.");
        platform::ForwardingPlatform::commitStagedFile(temporary, path);
    }

private:
    int m_failing;
    int m_renames = 0;
};

TEST(ChangeRunTest, ACommitStoppedHalfWaySaysWhatChangedAndTheNextRunFinishesIt) {
    standin::Installation whole(standin::startsWithWindows());
    applyAll(whole.system());
    const auto done = filesUnder(whole.root());

    // The first rename is the journal's own, the commit point; the fourth is inside the commit.
    standin::Installation messenger(standin::startsWithWindows());
    RenameFails failing(messenger.system(), 4);
    std::string error;
    try {
        applyAll(failing);
    } catch (const platform::FileError& failure) {
        error = failure.what();
    }
    EXPECT_NE(error.find(" Changed: \""), std::string::npos) << error;
    EXPECT_NE(error.find(" Not changed: \""), std::string::npos) << error;
    EXPECT_TRUE(error.ends_with("The next run finishes the rest.")) << error;
    const auto pending = pendingJournalOf(messenger.system());
    EXPECT_FALSE(pending.empty()) << "the status names what is left";

    ChangeRun next(messenger.system(), ChangeRun::Mode::Commit);
    EXPECT_EQ(next.begin(kFolder), "");
    EXPECT_EQ(next.englishLines(), std::vector<std::string>{"Interrupted Run: Successfully Finished"});
    next.commit([](const platform::Sentence&) {});
    auto finished = filesUnder(messenger.root());
    EXPECT_TRUE(pendingJournalOf(messenger.system()).empty());
    EXPECT_EQ(finished, done) << "the same files as a run that was never stopped";
}

TEST(ChangeRunTest, AnInterruptedRunNeverOverwritesWhatChangedSince) {
    standin::Installation messenger(standin::startsWithWindows());
    RenameFails failing(messenger.system(), 2); // the journal is in place, nothing else renamed
    EXPECT_THROW(applyAll(failing), platform::FileError);
    // Someone else replaces the executable meanwhile.
    const fs::path exe = messenger.system().nativePath(kFolder + "\\YahooMessenger.exe");
    std::ofstream(exe, std::ios::binary | std::ios::trunc) << "MZ reinstalled";

    ChangeRun next(messenger.system(), ChangeRun::Mode::Commit);
    EXPECT_EQ(next.begin(kFolder), "");
    ASSERT_EQ(next.englishLines().size(), 1u);
    EXPECT_TRUE(next.englishLines().front().starts_with("Interrupted Run: Not Finished for \"" + kFolder +
                                                        "\\YahooMessenger.exe\""))
        << next.englishLines().front();
    std::ifstream in(exe, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "MZ reinstalled");
    for (const auto& [path, content] : filesUnder(messenger.root()))
        EXPECT_EQ(path.find(".quellix-"), std::string::npos) << path << " was left behind";
}

TEST(ChangeRunTest, ADryRunShowsThePatchesAndSettingsAndChangesNothing) {
    standin::Installation messenger(standin::startsWithWindows());
    const auto before = filesUnder(messenger.root());
    ChangeRun change(messenger.system(), ChangeRun::Mode::DryRun);
    planAll(change);
    const RunPlan shown = planOf(change.staged(), change.englishLines());
    EXPECT_EQ(filesUnder(messenger.root()), before);

    std::map<std::string, std::string> actions;
    for (const PlannedFile& file : shown.files)
        actions[file.path.substr(file.path.rfind('\\') + 1)] = file.action;
    EXPECT_EQ(actions["YahooMessenger.exe"], "replace");
    EXPECT_EQ(actions["YahooMessenger.bak"], "write");
    EXPECT_EQ(actions["BlankQLXP.html"], "write");
    EXPECT_EQ(actions["IMWindow.xml"], "replace");
    EXPECT_EQ(shown.backup, "Successfully Created");
    std::map<std::string, const PlannedPatch*> patches;
    for (const PlannedPatch& patch : shown.patches)
        patches[patch.name] = &patch;
    ASSERT_TRUE(patches.count("Main Messenger Advert"));
    EXPECT_EQ(patches["Main Messenger Advert"]->before, std::vector<std::uint8_t>{0x57});
    EXPECT_EQ(patches["Main Messenger Advert"]->after, std::vector<std::uint8_t>{0x56});
    for (const char* name : {"Change Room Banner", "Chat Room Advert", "Webcam Viewer Ad", "Webcam Upload Ad",
                             "Video Call Advert", "Urls"})
        EXPECT_TRUE(patches.count(name)) << name;
    ASSERT_EQ(shown.registry.size(), 4u) << "multiple instances, the flag and both Run values";
    EXPECT_EQ(shown.registry[0].name, "HKEY_CURRENT_USER\\Software\\yahoo\\pager\\Test\\Plural");
    EXPECT_EQ(shown.registry[0].after, 1);
    EXPECT_EQ(runPlanJson(shown).find("{\"files\":[{\"path\":"), 0u);
}

} // namespace
