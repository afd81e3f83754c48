#pragma once

#include "platform/Platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace workflows {

// What every run did, window or command line, for a report of a problem: one line per entry, dated,
// in "Quellix\Quellix.log" under the local application-data folder. At most MaxBytes, then one older
// generation ("Quellix.log.1"). Nothing secret goes in, and the user's home and account names in paths
// become "<user>".
class ActivityLog {
public:
    static constexpr std::uintmax_t MaxBytes = 1024 * 1024;

    explicit ActivityLog(platform::Platform& system);

    // Appends dated lines; a log that cannot be written is no reason to stop a run. Nothing is written
    // while the local application-data folder itself is not there.
    void write(std::string_view line);
    void write(const std::vector<std::string>& lines);
    // The newest `count` lines, the older generation's included, oldest first.
    std::vector<std::string> lastLines(std::size_t count) const;

    std::filesystem::path file() const;

private:
    platform::Platform& m_system;
};

// The text with the user's home folder and account name, where they stand as path components, replaced
// by "<user>", whatever their case.
std::string withoutUser(std::string text);

} // namespace workflows
