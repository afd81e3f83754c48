/*
 * Joins the program's version, the system's description, the installation's status and the log's
 * tail into one string, passing each part but the headings and the version through withoutUser.
 */
#include "workflows/ProblemReport.h"

#include "workflows/ActivityLog.h"
#include "workflows/InstallationStatus.h"
#include "workflows/StatusReport.h"

namespace workflows {

using namespace engine;

std::string problemReport(platform::Platform& system, const std::string& folder) {
    std::string report = "Quellix " + std::string(programVersion()) + " problem report\n";
    report += "System: " + withoutUser(system.systemDescription()) + "\n\n";
    report += withoutUser(statusText(readInstallationStatus(system, folder)));
    // Up to kReportLogLines lines, each indented to stand apart from the heading.
    report += "\nLast lines of the log\n";
    // Again: the log may hold lines another account wrote.
    for (const std::string& line : ActivityLog(system).lastLines(kReportLogLines))
        report += "  " + withoutUser(line) + "\n";
    return report;
}

} // namespace workflows
