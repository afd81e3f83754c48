#pragma once

#include "platform/Platform.h"

#include <string>

namespace workflows {

// The one file to attach to a report of a problem: this program's version, the system, the
// installation's status and the last lines of the log.
std::string problemReport(platform::Platform& system, const std::string& folder);

inline constexpr std::size_t kReportLogLines = 200;

} // namespace workflows
