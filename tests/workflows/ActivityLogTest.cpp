// The log a problem report quotes: bounded, one older generation, no user names.
#include "workflows/ActivityLog.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(ActivityLogTest, GrowsToItsBoundThenKeepsOneOlderGeneration) {
    standin::Installation installation;
    ActivityLog log(installation.system());
    const std::string line(1000, 'x');
    for (int i = 0; i < 2500; ++i)
        log.write(line + std::to_string(i));
    std::filesystem::path older = log.file();
    older += ".1";
    EXPECT_LE(std::filesystem::file_size(log.file()), ActivityLog::MaxBytes + 2000);
    EXPECT_LE(std::filesystem::file_size(older), ActivityLog::MaxBytes + 2000);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(older) += ".1")) << "one rotation only";
    const auto last = log.lastLines(3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_TRUE(last.back().ends_with(line + "2499")) << last.back();
    EXPECT_TRUE(last.front().ends_with(line + "2497"));
}

TEST(ActivityLogTest, TheUsersHomeAndNameBecomeAPlaceholder) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "",
                      user = std::getenv("USER") ? std::getenv("USER") : "";
    ::setenv("HOME", "/home/alice", 1);
    ::setenv("USER", "alice", 1);
    EXPECT_EQ(
        WithoutUser("prefix /home/alice/.wine, C:\\users\\alice\\AppData, alice's, /home/alicea, /x/alice"),
        "prefix <user>/.wine, C:\\users\\<user>\\AppData, alice's, /home/alicea, /x/<user>");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("USER", user.c_str(), 1);
}

} // namespace
