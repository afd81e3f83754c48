/*
 * Joins the version, the system's description, the status text and the last ReportLogLines lines
 * of the log into one text; all but the fixed words and the version goes through WithoutUser
 * before it is appended.
 */
#include "workflows/ProblemReport.h"

#include "workflows/ActivityLog.h"
#include "workflows/InstallationStatus.h"
#include "workflows/StatusReport.h"

std::string ProblemReport(platform::Platform& system, const std::string& folder) {
    std::string report = "Quellix " + std::string(ProgramVersion()) + " problem report\n";
    report += "System: " + WithoutUser(system.systemDescription()) + "\n\n";
    report += WithoutUser(StatusText(ReadInstallationStatus(system, folder)));
    report += "\nLast lines of the log\n";
    // Again: the log may hold lines another account wrote.
    for (const std::string& line : ActivityLog(system).lastLines(ReportLogLines))
        report += "  " + WithoutUser(line) + "\n";
    return report;
}
