#pragma once

#include "platform/Platform.h"
#include "workflows/StagedSystem.h"
#include "workflows/Workflow.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The refusal when another run holds the installation.

namespace workflows {

using namespace engine;

// How long a run waits for another to finish before it refuses.
inline constexpr int kRunLockWaitMilliseconds = 5000;

// "<local application data>\Quellix\Journal.txt": the commit a run was making, until it is made.
std::string journalPath(platform::Platform& system);

// One run that changes an installation, as one transaction. It begins by taking the system's one run
// (waiting a few seconds for another to end) and finishing a commit an interrupted run left; the
// workflow then runs on `staged()`, which decides everything and changes nothing, its status lines
// collected by `collect()`; `commit()` writes every file whole under a temporary name and flushes it,
// records them in the journal, checks once more that the messenger does not run, renames them into
// place in a fixed order (the program's store, the executable, skins, the HTML file, the registry,
// then removals) and removes the journal. Only then are the lines said. A failure before the journal
// is written changes nothing; one after it says what was changed, and the next run finishes the rest.
// A dry run takes no lock, asks for no rights and writes nothing.
class ChangeRun {
public:
    enum class Mode { Commit, DryRun };
    ChangeRun(platform::Platform& system, Mode mode, int lockWaitMilliseconds = kRunLockWaitMilliseconds);
    ~ChangeRun();
    ChangeRun(const ChangeRun&) = delete;
    ChangeRun& operator=(const ChangeRun&) = delete;

    // Why the run may not start (another run holds the system), or empty. Lines about an interrupted
    // run finished here go first among the run's lines; then what staging left of a run killed before
    // its journal was written is removed from the installation's folders.
    platform::Refusal begin(const std::string& messengerFolder);
    StagedSystem& staged() { return m_staged; }
    AddLine collect();
    const std::vector<platform::Sentence>& lines() const { return m_lines; }
    std::vector<std::string> englishLines() const;
    // Makes what was staged, then says each collected line to `addLine`. platform::FileError with the
    // reason and " Nothing was changed." when staging fails; with what was and was not changed when a
    // rename fails.
    void commit(const AddLine& addLine);

private:
    // With no journal left: an earlier version's store moved to its key, and what staging left of a run
    // killed before its journal was written removed.
    void tidy(const std::string& messengerFolder);
    // A store the run keeps something in for the first time records which folder it is of.
    void recordFolder();

    platform::Platform& m_system;
    Mode m_mode;
    int m_lockWait;
    StagedSystem m_staged;
    std::unique_ptr<platform::RunLock> m_lock;
    std::vector<platform::Sentence> m_lines;
    std::string m_folder;
};

// What an interrupted run's journal names, for the status; empty when there is none.
std::vector<std::string> pendingJournalOf(platform::Platform& system);

} // namespace workflows
