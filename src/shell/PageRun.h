#pragma once

#include "shell/RunLog.h"
#include "shell/WindowState.h"
#include "workflows/ChangeRun.h"

#include <string>
#include <string_view>

class QTreeWidget;
class QWidget;

namespace shell {

using namespace engine;
using namespace skins;
using namespace workflows;

// One "Apply Options" of a page, as every page makes it: the elevated step's session, the page's entry
// in the log, the installation's one run taken, the window busy, a refusal shown in a plain box, the
// workflow run on the staged view and committed, and its lines said to the log and the status window
// only once the commit is made.
class PageRun {
public:
    PageRun(WindowState& state, QWidget* page, std::string_view name, const QTreeWidget* list);

    // Takes the installation's run; false (said in a box) when another run holds it.
    bool start(const std::string& folder) { return !refused(m_change.begin(folder)); }
    // True when `refusal` says why the run may not go on: then it is logged and shown.
    bool refused(const platform::Refusal& refusal);
    // The logged refusal that needs no box (the user answered No).
    void declined(const QString& why) { m_log.refused(why); }
    platform::Platform& system() { return m_change.staged(); }
    // Runs `work(system, addLine)` on the staged view, then commits; an error is logged on its way to
    // the error box.
    template <typename Work> void run(Work&& work);

private:
    void commit();

    WindowState& m_state;
    QWidget* m_page;
    const ChangeSession m_session;
    RunLog m_log;
    ChangeRun m_change;
    BusyScope m_busy;
};

template <typename Work> void PageRun::run(Work&& work) {
    m_log.run([&] {
        work(m_change.staged(), m_change.collect());
        commit();
    });
}

} // namespace shell
