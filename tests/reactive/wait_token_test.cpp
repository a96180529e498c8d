/*
 * Tests the tokens that code waits on: a token finishes once, by result, cancellation or fault,
 * and hands that outcome to its callbacks and children. Copies share one state, so a token can be
 * finished through one copy and read through another. The tracers record the order of the
 * callbacks and whether the token was finished when they ran. Further tests cover time-outs,
 * threads racing to finish one token, and the older token class, which links more freely and words
 * its errors differently.
 */
#include "reactive/wait_token.h"

#include <thread>

#include "engine/core/time.h"
#include "reactive/old_wait_token.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class WaitTokenTest : public ReactiveTest {
protected:
    // The lambda is generic so that one tracer fits every kind of token; the unfinished mark shows
    // a call that came from a time-out.
    auto Tracer(std::string name)
    {
        return [this, name](const auto& token) { trace += name + (token.IsFinished() ? " " : "(unfinished) "); };
    }
    std::string TakeTrace() { return std::exchange(trace, ""); }

    template <class Token>
    static void ExpectResultThrows(const Token& token, const char* message)
    {
        // The whole text must match, including the line break that ends a fault's description.
        EXPECT_THAT([&] { token.Result(); }, ThrowsMessage<std::exception>(StrEq(message)));
    }

    std::string trace;
};

TEST_F(WaitTokenTest, TheFirstOutcomeStaysAndReachesCallbacksThenChildrenDepthFirst)
{
    // The token is passed by value, yet finishing the copy finishes the original too, since they
    // share their state.
    const std::function<void(WaitToken<int>)> finishers[] = {
        [](auto token) { token.SetResult(5); },
        [](auto token) { token.Cancel(); },
        [](auto token) { token.SetFault(7, "bad"); },
    };
    const auto outcome = [](const WaitToken<int>& token) {
        // Result throws when there is none, so 0 is reported for a cancelled or faulted token.
        return std::tuple(token.HasResulted() ? token.Result() : 0, token.IsCanceled(), token.ErrorCode());
    };
    const decltype(outcome({})) expected[] = {{5, false, {}}, {0, true, {}}, {0, false, 7}};

    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        const auto token = WaitToken<int>::Create();
        const auto grandchild = token.CreateChild().OnFinish(Tracer("child")).CreateChild().OnFinish(Tracer("grand"));
        token.CreateChild().OnFinish(Tracer("sibling"));
        token.OnFinish([](auto) { throw std::runtime_error("boom"); }).OnFinish(Tracer("own"));

        finishers[way](token);
        // All three ways are tried again, including the one just used, and each must be refused
        // without changing the outcome.
        for (const auto& finishAgain : finishers)
            finishAgain(token);
        token.OnFinish(Tracer("late"));

        // The token's own callbacks come first, and the one that throws does not stop the next.
        // Each child then finishes its own children before its sibling's turn, and a callback
        // added to a finished token still runs.
        EXPECT_EQ(TakeTrace(), "own child grand sibling late ");
        // A child made after the end takes over the outcome at once.
        for (const auto& finished : {token, grandchild, token.CreateChild()})
            EXPECT_EQ(outcome(finished), expected[way]);
        EXPECT_EQ(log.TakeErrors("boom"), 1);
        EXPECT_EQ(log.TakeErrors("WaitToken finished, cannot set result!"), 1);
        EXPECT_EQ(log.TakeErrors("WaitToken finished, cannot set fault!"), 1);
        // Count leaves the entries in the log, so the refused cancellations add up to 1, 2 and 3
        // over the rounds.
        EXPECT_EQ(log.Count("WaitToken finished, cannot cancel!"), way + 1);
    }
}

TEST_F(WaitTokenTest, ResultThrowsUnlessThereIsOne)
{
    ExpectResultThrows(WaitToken<int>::Create(), "WaitToken is not finished. Please wait!");
    ExpectResultThrows(WaitToken<int>::CreateCanceled(), "No result because was canceled");
    ExpectResultThrows(WaitToken<int>::CreateFaulted(std::make_exception_ptr(std::runtime_error("raw"))), "raw");
    ExpectResultThrows(WaitToken<int>::CreateFaulted("text"), "Error Message: text\n");
    ExpectResultThrows(WaitToken<int>(), "The wait token is null");

    const auto coded = WaitToken<int>::CreateFaulted(7);
    ExpectResultThrows(coded, "Error Code: 7\n");
    // The exception for a fault given only as a code is made once and kept, so both reads give the
    // same one.
    EXPECT_EQ(coded.Exception(), coded.Exception());

    EXPECT_EQ(WaitToken<>::CreateFaulted(1, "a", std::make_exception_ptr(std::logic_error("b"))).FaultToString(),
              "Error Code: 1\nError Message: a\nException: logic_error: b\n");
    // Only a faulted token has a text to give; the other two return nothing and log why.
    EXPECT_FALSE(WaitToken<>::Create().FaultToString());
    EXPECT_FALSE(WaitToken<>::CreateCanceled().FaultToString());
    EXPECT_EQ(log.TakeErrors("wait token is not finished"), 1);
    EXPECT_EQ(log.TakeErrors("wait token is not fault"), 1);
}

TEST_F(WaitTokenTest, ACallbackMayDropTheTokenAndDiesWithItsOwner)
{
    Object& owner = Object::Create("owner");
    auto held = std::make_unique<WaitToken<std::string>>(WaitToken<std::string>::Create());
    const auto child = held->CreateChild();
    // The first callback drops the test's token while that token is still finishing. Its state
    // must last until the remaining callbacks and the child have been served, and the orphan is
    // skipped because its owner is already gone.
    held->OnFinish([&](auto) { held.reset(); }).OnFinish(Tracer("orphan"), owner).OnFinish(Tracer("last"));
    DestroyNow(owner);

    held->SetResult("value");
    EXPECT_EQ(trace, "last ");
    EXPECT_EQ(child.Result(), "value");
}

TEST_F(WaitTokenTest, ATokenHasOneParentThatIsNotItself)
{
    const auto parent = WaitToken<>::Create();
    const auto child = parent.CreateChild();
    child.SetParent(parent);
    parent.AddChild(parent);
    // If the cancelled token took the child, the child would be cancelled too; it keeps its parent
    // and gets its result from there.
    WaitToken<>::CreateCanceled().AddChild(child);
    parent.SetResult();

    EXPECT_TRUE(child.HasResulted());
    EXPECT_EQ(log.TakeErrors("Cannot add self is child"), 1);
    EXPECT_EQ(log.TakeErrors("This child already has parent"), 1);
}

TEST_F(WaitTokenTest, TwoValuesFinishItAndChildrenGetEachAsItIsSet)
{
    const auto token = WaitToken<int, std::string>::Create().OnFinish(Tracer("both"));
    const auto early = token.CreateChild();
    token.SetResult2("b");
    // The second value is already fixed, so this is refused and "b" stays.
    token.SetResult2("again");
    const auto between = token.CreateChild();
    EXPECT_EQ(log.TakeErrors("Result 2 has been set, cannot set again!"), 1);
    // Even a value that has been set cannot be read until the other one has arrived and the token
    // is finished.
    EXPECT_THROW(token.Result2(), std::logic_error);

    token.SetResult1(1);
    EXPECT_EQ(trace, "both ");
    // This child was made after the second value had been passed on, so it received only the first
    // and stays open. One made before both, or after the end, gets the pair.
    EXPECT_FALSE(between.IsFinished());
    for (const auto& finished : {token, early, token.CreateChild()})
        EXPECT_EQ(std::pair(finished.Result1(), finished.Result2()), std::pair(1, std::string("b")));
}

TEST_F(WaitTokenTest, ATimeOutCallsBackOnceAndLeavesTheTokenAlone)
{
    // Scaled time stands still for the whole test, so only the unscaled time-out can run out.
    Time::SetTimeScale(0);
    const auto token = WaitToken<>::Create();
    token.OnFinishTimeOutUnscaledTime(Tracer("real"), 1).OnFinishTimeOutScaledTime(Tracer("scaled"), 1);
    RunSeconds(0.95f);
    EXPECT_EQ(trace, "");
    RunSeconds(1);
    EXPECT_EQ(TakeTrace(), "real(unfinished) ");

    token.SetResult();
    token.OnFinishTimeOutScaledTime(Tracer("late"), 1);
    RunFrames(3);
    // Once the token is finished, the scaled callbacks no longer wait for their clock and are
    // called with the finished token. The real one had its single call at the time-out and does
    // not come again.
    EXPECT_EQ(trace, "late scaled ");
}

TEST_F(WaitTokenTest, RacingThreadsFinishItOnceAndEveryCallbackRunsOnceOnTheMainThread)
{
    constexpr int kRounds = 50;
    constexpr int kThreads = 3;
    int calls = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto token = WaitToken<int>::Create();
        const Task<WaitToken<int>> awaited = CustomAwaiterWaitToken::GetAwaiter(token);
        // Both ways of asking must give the same task, not two tasks that finish separately.
        EXPECT_TRUE(token.WaitTask() == awaited);

        std::vector<std::jthread> workers;
        for (int thread = 0; thread < kThreads; ++thread) {
            // The token and the thread number are copied, because the loop changes the number
            // while the workers run.
            workers.emplace_back([&, token, thread] {
                token.CreateChild().OnFinish([&](auto) { calls += VorlanRx::IsMainThread(); });
                token.OnFinish([&](auto) { calls += VorlanRx::IsMainThread(); });
                token.SetResult(thread);
                // Whichever thread won, the token is finished by now, so its task already has a
                // result to compare.
                EXPECT_EQ(token.WaitTaskBase().result(), token);
            });
        }
        EXPECT_EQ(awaited.result(), token);
    }
    // The workers of every round have been joined, yet their callbacks still wait for a frame on
    // the main thread.
    EXPECT_EQ(calls, 0);
    RunFrames();
    // Two callbacks for each of 3 threads in 50 rounds make 300. One run on a worker would add 0
    // and leave the total short.
    EXPECT_EQ(calls, 2 * kRounds * kThreads);
    // One thread wins each round and the other two are refused, which makes 100 errors.
    EXPECT_EQ(log.TakeErrors("cannot set result"), kRounds * (kThreads - 1));
}

TEST_F(WaitTokenTest, OlderTokensLinkFreelyAndSpeakOfSuccess)
{
    using Old = OldWaitToken::WaitToken<>;
    const Old first = Old::Create().OnFinish(Tracer("first"));
    const Old second = Old::Create();
    const Old follower = Old::Create().OnFinish(Tracer("follower"));
    // The older tokens accept several sources and the same link twice; the first source to succeed
    // finishes the follower.
    follower.WaitOtherFinished(first);
    follower.WaitOtherFinished(first);
    second.NotifyOtherWhenFinished(follower);

    first.SetSuccess();
    EXPECT_EQ(trace, "first follower ");
    EXPECT_TRUE(follower.WaitTask().result().IsSucceeded());
    // The follower is already finished when its second source succeeds, and that gives the one
    // error. The doubled link to the first token adds none.
    second.SetSuccess();
    EXPECT_EQ(log.TakeErrors("WaitToken finished, cannot set success!"), 1);

    using OldInt = OldWaitToken::WaitToken<int>;
    EXPECT_EQ(OldInt::CreateSucceeded(3).Result(), 3);
    ExpectResultThrows(OldInt::CreateFaulted(7), "Error Code: 7\n");
    ExpectResultThrows(OldInt::CreateCanceled(), "No result because was canceled");
}

}
}
