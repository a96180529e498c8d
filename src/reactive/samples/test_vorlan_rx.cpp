/*
 * Drives subjects, delayed actions and tokens from a component's frame hooks and from two
 * routines, and reports each step in the log. The routines start worker tasks and wait for them
 * without blocking the main thread. Subjects and tokens are captured by value in the lambdas,
 * because copies share one state and the tasks outlive the functions that start them.
 */
#include "reactive/samples/test_vorlan_rx.h"

#include <thread>

#include "base/number_text.h"
#include "engine/input/input.h"
#include "reactive/vorlan_rx.h"
#include "reactive/waits.h"

namespace bonko::inline Vorlan::inline RxSystem::Examples {
namespace {

constexpr float kTokenSeconds = 5;
constexpr float kTimeOutSeconds = 3;
constexpr std::chrono::milliseconds kWorkerSleep{1000};
constexpr int kIdleObservers = 10'000;
constexpr int kRacingWorkers = 10;

VorlanRx::Action Logging(const char* line)
{
    return [line] { Log::Info("{}", line); };
}

Task<> RunAfterSleep(std::function<void()> work)
{
    return Task<>::Run([work = std::move(work)] {
        std::this_thread::sleep_for(kWorkerSleep);
        work();
    });
}

Task<> EmitWhileUnsubscribing()
{
    // With false the observers run on the worker that emits; otherwise the emission would be
    // posted to the main thread.
    const Subject<std::string> subject(false);
    subject.Subscribe([](const std::string&) { VorlanRx::RunAction(Logging("Bắt đầu")); });
    // The null observer matches no member, so this removes nothing. The task only competes for the
    // subject's mutex, which the emitting thread holds until its last observer has returned.
    // Nobody waits for the task, so the emission can go on.
    const Disposable unsubscriber =
        subject.Subscribe([subject](const std::string&) { Task<>::Run([subject] { subject.UnSubscribe({}); }); });
    for (int added = 0; added < kIdleObservers; ++added)
        subject.Subscribe([](const std::string&) {});
    subject.Subscribe([](const std::string&) { VorlanRx::RunAction(Logging("Ko deadlock")); });

    return RunAfterSleep([subject, unsubscriber] {
        subject.Emit("cc");
        // That observer holds the subject that holds it.
        unsubscriber.Dispose();
    });
}

}

void TestVorlanRx::OnFirstFrame()
{
    hp.SubscribeUntilDestroy([](float value) { Log::Info("On Hp Changed: {}", GeneralText(value)); }, this);
    const auto timedOut = [this] {
        Log::Info("OnTimeout");
        disposables.Dispose();
    };
    onTimeOut.SubscribeOnceUntilDestroy(timedOut, this);
}

void TestVorlanRx::OnUpdate()
{
    if (Input::pointerDown())
        VorlanRx::RunAction(Logging("Nothing in your eyes"));
    if (Input::KeyDown(Input::kRightMouseButton))
        VorlanRx::RunActionDelayUnscaledTime(Logging("Delay"), 1);
    if (Input::KeyDown("2"))
        onTimeOut.Emit();
    if (Input::KeyDown("3"))
        TestWaitTokenTimeout();
}

void TestVorlanRx::TestWaitTokenTimeout()
{
    const auto token = WaitToken<>::Create();
    CallAfter(kTokenSeconds, [token] { token.SetResult(); });
    const auto report = [](const WaitToken<>& seen) {
        Log::Info("{}", seen.IsFinished() ? "Wt finished" : "Wait TimeOut");
    };
    // One callback serves both outcomes and tells them apart by `IsFinished`. The token gets its
    // result after 5 seconds and the time-out is 3, so at normal speed the time-out comes due
    // while the token is still unfinished.
    token.OnFinish(report).OnFinishTimeOutUnscaledTime(report, kTimeOutSeconds);
    Log::Info("Start TestWaitTokenTimeout");
}

void TestVorlanRx::LogDelay()
{
    Log::Info("Call Run Action Delay");
    VorlanRx::RunActionDelayUnscaledTime(Logging("Log Delay"), 3);
}

Routine TestVorlanRx::TestDeadlock()
{
    WaitForTaskEnd emitted(EmitWhileUnsubscribing());
    co_await emitted;
}

Routine TestVorlanRx::TestFinishFromThreads()
{
    Log::Info("Bắt đầu haha");
    const auto token = WaitToken<>::Create();
    // Every worker sleeps equally long, which brings the calls to `SetResult` close together.
    for (int started = 0; started < kRacingWorkers; ++started)
        RunAfterSleep([token] { token.SetResult(); });
    co_await token;
    Log::Info("đợi ok");
}

}
