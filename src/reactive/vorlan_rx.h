#pragma once

#include <functional>
#include <type_traits>

#include "base/log.h"
#include "engine/core/component.h"
#include "reactive/subject.h"

namespace bonko {

/// The main thread's mailbox. Each frame it runs what other threads posted, then the delayed actions that are due,
/// then emits `onUpdate`. Any thread may call it. Whatever an action throws is logged and goes no further.
/// An action with an `owner` is dropped if that has died by the time it is due.
class VorlanRx final : public Component {
public:
    using Action = std::function<void()>;

    /// The start-up hook: makes the one runtime, on an object that survives scene loads.
    static void AutoInitialize();

    /// False on every thread until the start-up hook, so whatever the first scene emits waits for the first frame.
    static bool IsMainThread();
    /// The engine's clocks as they stood at the runtime's last update.
    static float time();
    static float unscaledTime();

    /// At once on the main thread, else in the next frame.
    static void RunAction(Action action, const Owner& owner = Owner::Nobody());
    /// The seconds count from the runtime's next update. With no delay, on the main thread, it runs at once.
    static void RunActionDelay(Action action, float delayTime, bool useUnscaledTime,
                               const Owner& owner = Owner::Nobody());
    static void RunActionDelayScaledTime(Action action, float delayTime, const Owner& owner = Owner::Nobody());
    static void RunActionDelayUnscaledTime(Action action, float delayTime, const Owner& owner = Owner::Nobody());

    /// As `RunAction` and `RunActionDelay`, with a token for what the function returns or throws.
    template <class Func, class T = std::invoke_result_t<Func&>>
    static WaitToken<T> RunFunc(Func func)
    {
        const auto token = WaitToken<T>::Create();
        RunAction(Finishing(token, std::move(func)));
        return token;
    }
    template <class Func, class T = std::invoke_result_t<Func&>>
    static WaitToken<T> RunFuncDelay(Func func, float delay, bool ignoreTimeScale)
    {
        const auto token = WaitToken<T>::Create();
        RunActionDelay(Finishing(token, std::move(func)), delay, ignoreTimeScale);
        return token;
    }

    /// Starts a routine that outlives scenes. Main thread only; before the start-up hook it starts in the first
    /// frame, and the handle is empty.
    static RoutineHandle RunRoutine(Routine routine);
    /// The same from any thread.
    static WaitToken<RoutineHandle> RunRoutineAsync(Routine routine);
    static void StopRunRoutine(RoutineHandle handle);

    /// Disposes the handle at the first scene load after the object's destruction.
    static void DisposeWhenObjectDestroyed(const Disposable& disposable, const Owner& engineObject);
    static void CancelDisposeWhenObjectDestroyed(const Disposable& disposable);

    static Subject<>& onUpdate();
    /// True for a pause, false for a resume.
    static Subject<bool>& onApplicationPause();
    static Subject<>& onApplicationQuit();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    template <class T, class Func>
    static Action Finishing(WaitToken<T> token, Func func)
    {
        return [token, func = std::move(func)]() mutable {
            try {
                token.SetResult(func());
            } catch (...) {
                Log::Exception(std::current_exception());
                token.SetFault(std::current_exception());
            }
        };
    }
};

}
