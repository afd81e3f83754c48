/*
 * One process claims a name, a forked copy is refused it, and the refusal reaches the first holder
 * as a readable descriptor. Dropping the claim makes the name available again.
 */
#include "platform/wine/WinePlatform.h"

#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>

namespace {

TEST(SingleInstanceClaimTest, ALaterCopyKnocksAndTheFirstHearsIt) {
    winetest::ScratchFolder scratch;
    winetest::ScopedEnvironment runtime("XDG_RUNTIME_DIR", scratch.path().string());
    platform::wine::WinePlatform system(scratch.path() / "prefix");
    auto first = system.claimSingleInstance("QuellixClaimTest");
    ASSERT_TRUE(first);
    ASSERT_GE(first->notificationHandle(), 0);
    EXPECT_FALSE(first->takeNotification());

    // The lock is per process: the later copy must be another one.
    const pid_t later = ::fork();
    // The child reports through its exit status and leaves with _exit, which skips destructors, so
    // it cannot delete the scratch folder its parent still uses.
    if (later == 0)
        ::_exit(system.claimSingleInstance("QuellixClaimTest") == nullptr ? 0 : 1);
    int status = 0;
    ::waitpid(later, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the later copy was refused";

    pollfd ready{first->notificationHandle(), POLLIN, 0};
    EXPECT_EQ(::poll(&ready, 1, 2000), 1);
    EXPECT_TRUE(first->takeNotification());
    // Taking a notification consumes it: one knock is reported once.
    EXPECT_FALSE(first->takeNotification());

    first.reset();
    EXPECT_TRUE(system.claimSingleInstance("QuellixClaimTest")) << "released with the claim";
}

} // namespace
