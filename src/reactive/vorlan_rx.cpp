/*
 * Ties the reactive types to the engine's main thread and its frames. Other threads leave their
 * actions in lists under `objectLock`; each update refreshes the cached times, runs the posted
 * actions, then the delayed ones that are due, and finally emits `onUpdate`. `OnCreate` has to
 * record the main thread first, since that decides whether an action runs at once or is queued.
 * Handles tied to an owner sit in a list of their own, which is swept after a scene has loaded.
 */
#include "reactive/vorlan_rx.h"

#include <list>
#include <thread>

#include "base/global.h"
#include "engine/core/scenes.h"
#include "reactive/delay_action.h"

namespace bonko {
namespace {

struct Runtime {
    // Holds the default id until `OnCreate`, so up to then no thread counts as the main one.
    std::atomic<std::thread::id> mainThread;
    // Copies of the engine's times, atomic so that any thread can read them without taking the
    // lock.
    std::atomic<float> time = 0;
    std::atomic<float> unscaledTime = 0;
    /// Main thread only.
    Ref<VorlanRx> instance;

    /// Guards the three lists. Never held while an action runs, or dies, or a handle is disposed.
    std::mutex objectLock;
    std::vector<VorlanRx::Action> listActionExecuteInMainThread;
    std::list<DelayAction> listDelayActionExecuteInMainThread;
    std::vector<std::pair<Disposable, Owner>> dictDisposableWhenObjectDestroyed;

    Subject<> onUpdate;
    Subject<bool> onApplicationPause;
    Subject<> onApplicationQuit;
};

Runtime& runtime()
{
    return Global<Runtime>();
}

void UpdateTime()
{
    runtime().time = Time::time();
    runtime().unscaledTime = Time::unscaledTime();
}

void ExecuteListActionExecuteInMainThread()
{
    std::unique_lock lock(runtime().objectLock);
    // Takes the whole batch at once. What other threads post while it runs waits for the next
    // frame.
    const auto posted = std::exchange(runtime().listActionExecuteInMainThread, {});
    lock.unlock();
    for (const VorlanRx::Action& action : posted)
        Guarded(action);
}

void ExecuteListDelayActionExecuteInMainThread()
{
    std::list<DelayAction>& delayed = runtime().listDelayActionExecuteInMainThread;
    std::unique_lock lock(runtime().objectLock);
    // The list may be unlocked in mid-walk because appending to a `std::list` leaves `entry`
    // valid, and nothing but this walk erases from it.
    for (auto entry = delayed.begin(); entry != delayed.end();) {
        if (entry->initialized && entry->IsTimeToExecute()) {
            // Erased only afterwards, so that the walk also reaches what the action appends.
            lock.unlock();
            // The temporary destroys the action and its captures while the lock is still open. The
            // mutex is not recursive, so a destructor that posts another action would otherwise
            // block on it.
            Guarded(std::exchange(entry->action, nullptr));
            lock.lock();
            entry = delayed.erase(entry);
        } else {
            // The first walk that meets an entry only initializes it, so even a delay of zero runs
            // in a later frame.
            if (!entry->initialized)
                entry->Initialize();
            ++entry;
        }
    }
}

void CheckAndDisposeIfObjectDestroyed()
{
    std::vector<Disposable> orphans;
    std::unique_lock lock(runtime().objectLock);
    std::erase_if(runtime().dictDisposableWhenObjectDestroyed, [&](const auto& entry) {
        // The copy keeps the target alive past the erasure, so that it is neither disposed nor
        // destroyed under the lock.
        if (!entry.second.alive())
            orphans.push_back(entry.first);
        return !entry.second.alive();
    });
    lock.unlock();
    for (const Disposable& orphan : orphans)
        orphan.Dispose();
}

}

void VorlanRx::AutoInitialize()
{
    Object& host = Object::Create("VorlanRx");
    Scenes::KeepAcrossLoads(host);
    host.Add<VorlanRx>();
    Log::Info("Auto Initialize VorlanRx");
}

void VorlanRx::OnCreate()
{
    runtime().instance = this;
    runtime().mainThread = std::this_thread::get_id();
    // Without this, code that runs before the first update would read a time of zero.
    UpdateTime();
    // A dead owner's handles stay in the list until the next scene load. In the meantime a
    // subscription made with `SubscribeUntilDestroy` checks its owner at each emission.
    Scenes::onLoaded().Add(this, [](Scene&, LoadMode) { CheckAndDisposeIfObjectDestroyed(); });
}

void VorlanRx::OnFirstFrame()
{
    UpdateTime();
}

void VorlanRx::OnUpdate()
{
    UpdateTime();
    ExecuteListActionExecuteInMainThread();
    ExecuteListDelayActionExecuteInMainThread();
    onUpdate().Emit();
}

void VorlanRx::OnPause(bool paused)
{
    onApplicationPause().Emit(paused);
}

void VorlanRx::OnQuit()
{
    onApplicationQuit().Emit();
}

bool VorlanRx::IsMainThread()
{
    return runtime().mainThread.load() == std::this_thread::get_id();
}

float VorlanRx::time()
{
    return runtime().time;
}

float VorlanRx::unscaledTime()
{
    return runtime().unscaledTime;
}

void VorlanRx::RunAction(Action action, const Owner& owner)
{
    if (!action)
        return;
    // On the main thread the action has run by the time this returns; from elsewhere it waits for
    // the next update.
    if (IsMainThread()) {
        Guarded(Owned(owner, std::move(action)));
        return;
    }
    const std::scoped_lock lock(runtime().objectLock);
    runtime().listActionExecuteInMainThread.push_back(Owned(owner, std::move(action)));
}

void VorlanRx::RunActionDelay(Action action, float delayTime, bool useUnscaledTime, const Owner& owner)
{
    // A delay of zero or less runs at once only on the main thread; from another thread it still
    // goes through the delayed list. An empty action is passed on too, and `RunAction` ignores it.
    if (!action || (delayTime <= 0 && IsMainThread()))
        return RunAction(std::move(action), owner);
    const std::scoped_lock lock(runtime().objectLock);
    runtime().listDelayActionExecuteInMainThread.push_back(
        {.action = Owned(owner, std::move(action)), .delayTime = delayTime, .ignoreTimeScale = useUnscaledTime});
}

void VorlanRx::RunActionDelayScaledTime(Action action, float delayTime, const Owner& owner)
{
    RunActionDelay(std::move(action), delayTime, false, owner);
}

void VorlanRx::RunActionDelayUnscaledTime(Action action, float delayTime, const Owner& owner)
{
    RunActionDelay(std::move(action), delayTime, true, owner);
}

RoutineHandle VorlanRx::RunRoutine(Routine routine)
{
    if (IsMainThread())
        return runtime().instance ? runtime().instance->StartRoutine(std::move(routine)) : RoutineHandle();

    // An unset id means that `OnCreate` has not run yet, so the routine is deferred instead of
    // refused. The caller gets an empty handle either way.
    if (runtime().mainThread.load() == std::thread::id())
        RunRoutineAsync(std::move(routine));
    else
        Log::Error("Only call RunRoutine in main thread, use RunRoutineAsync instead");
    return {};
}

WaitToken<RoutineHandle> VorlanRx::RunRoutineAsync(Routine routine)
{
    // The shared pointer keeps the closure copyable without copying the routine. The routine is
    // moved out when the closure runs, so it can run only once.
    return RunFunc(
        [waiting = std::make_shared<Routine>(std::move(routine))] { return RunRoutine(std::move(*waiting)); });
}

void VorlanRx::StopRunRoutine(RoutineHandle handle)
{
    RunAction([handle] { handle.Stop(); });
}

void VorlanRx::DisposeWhenObjectDestroyed(const Disposable& disposable, const Owner& engineObject)
{
    const std::scoped_lock lock(runtime().objectLock);
    if (disposable)
        runtime().dictDisposableWhenObjectDestroyed.emplace_back(disposable, engineObject);
}

void VorlanRx::CancelDisposeWhenObjectDestroyed(const Disposable& disposable)
{
    const std::scoped_lock lock(runtime().objectLock);
    // Handles are equal when they share a target, so any copy of the handle finds the entry. The
    // caller's copy also keeps that target from dying under the lock.
    std::erase_if(runtime().dictDisposableWhenObjectDestroyed,
                  [&](const auto& entry) { return entry.first == disposable; });
}

Subject<>& VorlanRx::onUpdate()
{
    return runtime().onUpdate;
}

Subject<bool>& VorlanRx::onApplicationPause()
{
    return runtime().onApplicationPause;
}

Subject<>& VorlanRx::onApplicationQuit()
{
    return runtime().onApplicationQuit;
}

}
