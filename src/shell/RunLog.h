#pragma once

#include "workflows/ActivityLog.h"
#include "workflows/Workflow.h"

#include <QString>

#include <exception>
#include <string_view>
#include <utility>

class QTreeWidget;
namespace adverts {
class StatusWindow;
}

namespace shell {

using namespace engine;
using namespace workflows;

// One run of a page in the log: the page and what was ticked, then each status line or the refusal.
class RunLog {
public:
    RunLog(platform::Platform& system, std::string_view page, const QTreeWidget* list);

    void line(std::string_view text) { m_log.write("  " + std::string(text)); }
    // Each status line of the run, to the log and to the status window.
    AddLine linesTo(adverts::StatusWindow& status);
    void refused(const QString& text) { m_log.write("  refused: " + text.toStdString()); }
    // Runs the page's work; an error it raises is logged on its way to the error box.
    template <typename Work> void run(Work&& work) {
        try {
            std::forward<Work>(work)();
        } catch (const std::exception& error) {
            m_log.write("  error: " + std::string(error.what()));
            throw;
        }
    }

private:
    ActivityLog m_log;
};

} // namespace shell
