/*
 * Starts real programs through ChildProcess and asks the system whether an entry for them remains,
 * both after the holder is gone and while it still lives.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/child_process.h"

namespace bonko {
namespace {

/// Whether the system still has an entry for the process, be it running or ended and not yet collected.
bool InProcessTable(int id)
{
    // Signal 0 is never delivered, it only checks the id. A failure such as EPERM still means that
    // the process exists, so ESRCH alone counts as gone.
    return kill(id, 0) == 0 || errno != ESRCH;
}

TEST(ChildProcessTest, OneStillRunningIsStoppedAndCollected)
{
    int id = 0;
    {
        std::optional<ChildProcess> child = ChildProcess::Start("/bin/sleep", {"60"});
        ASSERT_TRUE(child);
        id = child->id();
        EXPECT_TRUE(InProcessTable(id));
        EXPECT_FALSE(child->ended());
    }
    EXPECT_FALSE(InProcessTable(id));
}

TEST(ChildProcessTest, OneThatEndsByItselfLeavesNothingBehindWhileItsHolderLives)
{
    std::optional<ChildProcess> child = ChildProcess::Start("/bin/sh", {"-c", "exit 3"});
    ASSERT_TRUE(child);
    // Gives up after about ten seconds, so a child that never ends fails the test instead of
    // hanging it.
    for (int tries = 0; tries < 1000 && !child->ended(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(child->ended());
    EXPECT_FALSE(InProcessTable(child->id()));
}

TEST(ChildProcessTest, AProgramThatIsNotThereDoesNotStart)
{
    EXPECT_FALSE(ChildProcess::Start("/nowhere/bonko", {}));
}

}
}
