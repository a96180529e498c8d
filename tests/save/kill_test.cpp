/*
 * Kills a writing process at random moments and checks that the save it leaves is recent and
 * consistent. The child counts upwards and publishes two bounds in shared memory; after the kill
 * the parent opens the save and expects the stored count to lie between them. The folder and the
 * bounds carry over from round to round.
 */
#include "save_test.h"

#include <csignal>
#include <random>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bonko {
namespace {

/// For a long run: `save_tests --gtest_filter='*Killed*' --gtest_repeat=50`.
constexpr int kKills = 10;
constexpr int kLongestLifeMicroseconds = 300'000;
constexpr int kRecordsKept = 4;

/// What the writing process tells the test, through memory that outlives it.
struct Progress {
    std::atomic<std::int64_t> held;
    /// The count at the start of the latest pass that has been seen to end.
    std::atomic<std::int64_t> safe;
};

class KillTest : public SaveTest {
protected:
    ~KillTest() override { munmap(&progress, sizeof progress); }

    /// Counts up for ever, and keeps replacing object nodes so that ids are issued and files removed.
    [[noreturn]] void WriteUntilKilled() const noexcept
    {
        const Database db = Open(WriterMode::Background);
        // Carries on from the bound of the round before.
        std::int64_t idleAt = progress.safe;
        bool wasRunning = false;
        for (std::int64_t count = db["a"]["b"]["count"].GetLong() + 1;; ++count) {
            // Published before the value is set, so a kill between the two lines cannot leave a
            // larger count on disk than held.
            progress.held = count;
            db["a"]["b"]["count"].SetLong(count);
            if (count % 64 == 0) {
                // Keeps the writer from saving a record that has no ownId yet.
                const std::scoped_lock lock(db.databaseLock());
                const SGNode record = db["records"].AddChild();
                record["ownId"].SetLong(record["ownId"].Parent().NodeId());
                if (db["records"].ChildCount() > kRecordsKept)
                    db["records"].DeleteChildAt(0);
            }
            const bool running = db.IsStorageServiceHasRunningProcess();
            // A pass that was seen running has ended. It began after the last idle look, so it
            // holds at least that count: idle at 40, running from 41 to 43 and idle again at 44
            // makes 40 safe, and 44 the next candidate.
            if (!running && std::exchange(wasRunning, false))
                progress.safe = idleAt;
            if (!running)
                idleAt = count;
            wasRunning |= running;
            usleep(100);
        }
    }

    void ExpectNoIdAheadOfTheSequence(const Database& db) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("n.")) {
                // The conversion stops at the second dot, so "n.101.dat" gives 101.
                EXPECT_LE(std::stoll(name.substr(2)), db.NodeIdSeq());
            }
        }
    }

    Progress& progress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress();
};

TEST_F(KillTest, AKilledWriterLeavesARecentValueThatItReallyHeld)
{
    std::random_device random;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            WriteUntilKilled();
        usleep(random() % kLongestLifeMicroseconds);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Rules out a child that ended by itself, for instance through an exception leaving the
        // noexcept function.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // Lives for one round only, so this handle is gone before the next fork.
        const Database db = Open();
        ExpectNoIdAheadOfTheSequence(db);
        const std::int64_t count = db["a"]["b"]["count"].GetLong();
        EXPECT_GE(count, progress.safe);
        EXPECT_LE(count, progress.held);
        for (const SGNode& record : db["records"])
            EXPECT_EQ(record["ownId"].GetLong(), record.NodeId());
        EXPECT_FALSE(log.Contains("Unreadable"));
    }
}

}
}
