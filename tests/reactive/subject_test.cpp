/*
 * Tests how a Subject delivers values: in what order observers are called, what happens when they
 * emit, subscribe or dispose during a pass, when owned subscriptions end, and how emissions cross
 * threads. It also covers the disposable handles that subscribing returns and the sets that
 * collect them. Observers mostly write to a shared trace, so one comparison shows who heard which
 * value, in what order and how often.
 */
#include "reactive/subject.h"

#include <thread>

#include "engine/core/scenes.h"
#include "reactive/variable_rx.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

class SubjectTest : public ReactiveTest {
protected:
    /// An observer that writes its name and the value to the trace.
    Subject<int>::Action Tracer(std::string name)
    {
        return [this, name](int value) { trace += fmt::format("{}{} ", name, value); };
    }
    std::string TakeTrace() { return std::exchange(trace, ""); }

    Subject<int> subject;
    std::string trace;
};

TEST_F(SubjectTest, NewObserversTakeTheSlotFreedLastUntilTheSetIsEmpty)
{
    const Disposable x = subject.Subscribe(Tracer("x"));
    const Disposable y = subject.Subscribe(Tracer("y"));
    Disposables rest;
    subject.Subscribe(Tracer("z")).AddTo(rest);
    x.Dispose();
    y.Dispose();
    // Disposing twice must not free the slot twice, or v and w below would both be given it.
    y.Dispose();
    subject.Subscribe(Tracer("v")).AddTo(rest);
    subject.Subscribe(Tracer("w")).AddTo(rest);
    subject.Emit(1);
    // x, y and z held slots 0, 1 and 2. Slot 1 was freed last, so v takes it and w gets slot 0,
    // which puts w first in the pass.
    EXPECT_EQ(TakeTrace(), "w1 v1 z1 ");

    // Emptying the set starts the slots afresh, so the next observers are called in the order they
    // subscribe.
    rest.Dispose();
    for (const char* name : {"a", "b", "c"})
        subject.Subscribe(Tracer(name));
    subject.Emit(2);
    EXPECT_EQ(TakeTrace(), "a2 b2 c2 ");
}

TEST_F(SubjectTest, WhatArrivesDuringAPassRunsAfterItInOrder)
{
    // Declared ahead of the first observer, which refers to it, and filled only once the second
    // has subscribed.
    Disposable removed;
    subject.Subscribe([&](int value) {
        if (value != 1)
            return;
        subject.Emit(2);
        subject.Subscribe(Tracer("new"));
        removed.Dispose();
        subject.Emit(3);
        subject.Dispose();
        subject.Emit(4);
    });
    removed = subject.Subscribe(Tracer("old"));

    subject.Emit(1);
    // The calls made during the pass take effect after it in the order they were made: 2 still
    // reaches the old observer, then the new one joins, the old one leaves, and 3 is heard by the
    // new one alone.
    EXPECT_EQ(trace, "old1 old2 new3 ");
    EXPECT_FALSE(subject.Subscribe(Tracer("late")));
    // One error is for the emission of 4, the other for the late subscription, as both come after
    // the disposal.
    EXPECT_EQ(log.TakeErrors("Cannot Emit because disposed"), 2);
}

TEST_F(SubjectTest, AnObserverMayThrowOrDestroyTheSubject)
{
    auto owned = std::make_unique<Subject<int>>();
    owned->Subscribe([](int) { throw std::runtime_error("boom"); });
    // The subject is destroyed in the middle of its own pass, yet the pass goes on to the last
    // observer. The handle outlives the subject, and disposing it afterwards does nothing.
    const Disposable handle = owned->Subscribe([&](int) { owned.reset(); });
    owned->Subscribe(Tracer("last"));

    owned->Emit(1);
    handle.Dispose();
    EXPECT_EQ(trace, "last1 ");
    EXPECT_EQ(log.TakeErrors("boom"), 1);
}

TEST_F(SubjectTest, AnObserverIsHeldOnceAndMayBeAnotherSubject)
{
    Subject<int> relay;
    relay.Subscribe(Tracer("relay"));
    const Disposable first = subject.Subscribe(relay);
    // The second subscription is refused with an empty handle, so disposing the first is enough to
    // silence the relay.
    EXPECT_FALSE(subject.Subscribe(relay));
    EXPECT_EQ(log.TakeErrors("Cannot add an observer twice"), 1);

    subject.Emit(1);
    first.Dispose();
    subject.Emit(2);
    EXPECT_EQ(trace, "relay1 ");
}

TEST_F(SubjectTest, OnceFormsFireOnceEvenWhenAnEarlierObserverEmitsAgain)
{
    Object& owner = Object::Create("owner");
    // This observer is called first and emits 2 while 1 is still being delivered. The 2 waits for
    // the pass to end, and by then the once forms have taken 1 and are gone.
    subject.Subscribe([&](int value) {
        if (value == 1)
            subject.Emit(2);
    });
    subject.SubscribeOnce(Tracer("once"));
    subject.SubscribeOnceUntilDestroy(Tracer("owned"), owner);
    const WaitToken<int> plain = subject.WaitEmit();
    const WaitToken<int> owned = subject.WaitEmitUntilDestroy(owner);

    subject.Emit(1);
    EXPECT_EQ(trace, "once1 owned1 ");
    EXPECT_EQ(plain.Result(), 1);
    EXPECT_EQ(owned.Result(), 1);
}

TEST_F(SubjectTest, OwnedSubscriptionsEndAtTheNextEmissionOrSceneLoad)
{
    const Ref<Object> owner = Object::Create("owner");
    Object& survivor = Object::Create("survivor");
    Subject<> quiet;
    // Its use count shows when a subject lets go of an observer: 3 while both subjects hold a
    // copy, and 1 when only this test does.
    const auto captured = std::make_shared<int>();
    subject.SubscribeUntilDestroy([captured](int) { FAIL(); }, owner);
    quiet.SubscribeUntilDestroy([captured] { FAIL(); }, owner);
    subject.SubscribeUntilDestroy(Tracer("survivor"), survivor);
    const WaitToken<int> token = subject.WaitEmitUntilDestroy(owner);

    DestroyNow(owner);
    subject.Emit(1);
    EXPECT_TRUE(token.IsCanceled());
    // The emission made its subject drop the dead owner's observer. The quiet subject has not
    // emitted and keeps its copy until a scene is loaded.
    EXPECT_EQ(captured.use_count(), 2);

    Scenes::Register("Extra", [](Scene&) {});
    Scenes::Load("Extra", LoadMode::Additive);
    RunFrames();
    subject.Emit(2);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(trace, "survivor1 survivor2 ");

    EXPECT_FALSE(subject.SubscribeUntilDestroy(Tracer("dead"), owner));
    EXPECT_EQ(log.TakeErrors("Cannot subscribe with object null!"), 1);
}

TEST_F(SubjectTest, EmissionsFromAnotherThreadAreHeardInTheNextFrame)
{
    IntRx variable;
    // With false, this subject calls its observers during the emission itself, so 3 is heard
    // before any frame runs.
    Subject<int> anyThread(false);
    Subject<int> disposedMeanwhile;
    variable.Subscribe([&](int value) { trace += fmt::format("{}/{} ", value, variable.Value()); });
    anyThread.Subscribe(Tracer("any"));
    disposedMeanwhile.Subscribe(Tracer("disposed"));

    std::thread([&] {
        variable.SetValue(1);
        variable.SetValue(2);
        variable.SetValue(2);
        anyThread.Emit(3);
        disposedMeanwhile.Emit(4);
    }).join();
    // Disposing before the frame drops the emission that was waiting for it.
    disposedMeanwhile.Dispose();
    EXPECT_EQ(TakeTrace(), "any3 ");
    RunFrames();
    // The variable already holds 2 when the frame delivers 1, hence 1/2. Setting an equal value
    // still emits, so 2 comes twice.
    EXPECT_EQ(TakeTrace(), "1/2 2/2 2/2 ");
}

TEST_F(SubjectTest, ThreadsEmitAndSubscribeAtOnceWithoutLosingAnything)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    // Plain integers are enough, because this subject calls its observers on the main thread even
    // when a worker emits.
    int heard = 0;
    int heardOnce = 0;
    Disposables shared;
    subject.Subscribe([&](int value) { heard += value; });

    std::vector<std::jthread> workers;
    for (int thread = 0; thread < kThreads; ++thread) {
        workers.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                // Each worker emits after subscribing, so every one of the 4 × 200 = 800 once
                // observers has an emission to hear.
                subject.SubscribeOnce([&](int) { ++heardOnce; });
                subject.Subscribe([](int) {}).AddTo(shared);
                subject.Emit(1);
            }
        });
    }
    for (int frame = 0; frame < kRounds; ++frame) {
        RunFrames();
        shared.Dispose();
    }
    // Clearing the vector joins the workers, and the frame after it delivers what they left
    // queued.
    workers.clear();
    RunFrames();
    EXPECT_EQ(heard, kThreads * kRounds);
    EXPECT_EQ(heardOnce, kThreads * kRounds);
}

TEST_F(SubjectTest, ASetDisposesEachMemberOnceAndCanBeFilledAgain)
{
    Disposables outer;
    Disposables inner;
    const Disposable first = DisposableAction([&] { trace += "first "; }).AddTo(outer);
    const Disposable spared = DisposableAction([&] { trace += "spared "; }).AddTo(outer);
    inner.AddTo(outer);
    // This adds a member to the outer set while that set is being disposed. The newcomer is not
    // run in that pass but waits for the next Dispose.
    DisposableAction([&] { DisposableAction([&] { trace += "second "; }).AddTo(outer); }).AddTo(inner);
    // A member already held and an empty handle are both refused.
    EXPECT_FALSE(outer.Add(first));
    EXPECT_FALSE(outer.Add(Disposable()));
    EXPECT_TRUE(outer.Remove(spared));
    // The first action and the inner set are left; removing the spared one did not run it.
    EXPECT_EQ(outer.Count(), 2);

    outer.Dispose();
    first.Dispose();
    EXPECT_EQ(TakeTrace(), "first ");
    EXPECT_EQ(inner.Count(), 0);
    outer.Dispose();
    EXPECT_EQ(TakeTrace(), "second ");
}

TEST_F(SubjectTest, ADisposalThatThrowsStaysArmed)
{
    int runs = 0;
    const DisposableAction handle([&] {
        // The throw leaves the handle armed, so the second Dispose runs the action again. That run
        // succeeds and disarms it, and the third does nothing.
        if (++runs == 1)
            throw std::runtime_error("not yet");
    });
    EXPECT_THROW(handle.Dispose(), std::runtime_error);
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(runs, 2);
}

}
}
