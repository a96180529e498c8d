/*
 * Checks both kinds of task: those that run a function on another thread, and pending ones that a
 * caller ends by hand. Either kind ends once, and its outcome is then fixed.
 */
#include "base/task.h"

#include <gtest/gtest.h>

#include <thread>

namespace bonko {
namespace {

TEST(Task, RunsInTheBackgroundOnceStarted)
{
    const auto task = Task<std::thread::id>::Create([] { return std::this_thread::get_id(); });
    EXPECT_FALSE(task.isCompleted());
    task.Start();
    // Reading the result waits for the other thread, so no further synchronisation is needed.
    EXPECT_NE(task.result(), std::this_thread::get_id());
    EXPECT_THROW(task.Start(), std::logic_error);
}

TEST(Task, AnExceptionFaultsIt)
{
    // The return type is spelled out because a body that only throws would be deduced as void.
    const auto task = Task<int>::Run([]() -> int { throw std::range_error("too far"); });
    EXPECT_THROW(task.result(), std::range_error);
    EXPECT_TRUE(task.isFaulted());
    EXPECT_TRUE(task.exception());
}

TEST(Task, EndedByHandItKeepsItsFirstOutcomeAndContinuesOnce)
{
    const auto task = Task<int>::Pending();
    std::vector<int> seen;
    const auto note = [&](const Task<int>& ended) { seen.push_back(ended.result()); };
    task.ContinueWith(note);
    EXPECT_TRUE(seen.empty());

    EXPECT_TRUE(task.SetResult(7));
    EXPECT_FALSE(task.SetResult(8));
    EXPECT_FALSE(task.Cancel());
    // A continuation added after the end still runs, at once. So `seen` holds one 7 from
    // `SetResult` and one from here.
    task.ContinueWith(note);
    EXPECT_EQ(seen, std::vector({7, 7}));

    const auto canceled = Task<int>::Pending();
    canceled.Cancel();
    EXPECT_TRUE(canceled.isCompleted() && canceled.isCanceled() && !canceled.isFaulted());
    EXPECT_THROW(canceled.result(), std::runtime_error);
}

}
}
