/*
 * Turns open and close requests into poses of a stopped animator. A request first cancels whatever
 * move is running, then starts a routine that advances a time frame by frame and writes it through
 * ShowPose, whose lastNormalized lets the next move start from the pose last shown. The pending
 * close callback is kept outside its routine, so that OnDisable can still deliver it.
 */
#include "ui/window/window_anim_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bonko::inline Vorlan::inline WindowSystem {

void WindowAnimAnimator::ResetToOwnParts()
{
    animator = object().Get<Animator>();
}

void WindowAnimAnimator::OnCreate()
{
    // At speed 0 the animator does not advance by itself, which leaves the position to ShowPose
    // alone.
    animator->speed = 0;
}

void WindowAnimAnimator::OnDisable()
{
    // Its routine ends with its object, and the window must not be left closing for ever.
    if (currentActionOnFinishedExecuteClose) {
        runnerClose.Stop();
        ShowClosedPose();
        // Comes last, once the closed pose is recorded, so that a move started by the callback
        // sets out from there.
        FinishClose();
    }
}

void WindowAnimAnimator::Open(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
                              Finished onFinished)
{
    WakeAnimator();
    StopRunners();
    const RoutineHandle runner = StartRoutine(RunnerOpen(duration, ignoreTimeScale, std::move(onFinished)));
    // One that finished at once may have had a listener start the next move already.
    if (runner.running())
        runnerOpen = runner;
}

void WindowAnimAnimator::OpenImmediate(Window&, const WindowParameters&)
{
    StopRunners();
    ShowPose(stateNameOpen, 1);
}

void WindowAnimAnimator::Close(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
                               Finished onFinished)
{
    WakeAnimator();
    StopRunners();
    // Must follow StopRunners, which empties this slot, and precede StartRoutine, because a close
    // with nothing to animate reaches FinishClose at once.
    currentActionOnFinishedExecuteClose = std::move(onFinished);
    const RoutineHandle runner = StartRoutine(RunnerClose(duration, ignoreTimeScale));
    if (runner.running())
        runnerClose = runner;
}

void WindowAnimAnimator::CloseImmediate(Window&, const WindowParameters&)
{
    StopRunners();
    ShowClosedPose();
}

void WindowAnimAnimator::StopRunnersOpen()
{
    runnerOpen.Stop();
}

void WindowAnimAnimator::StopRunnersClose()
{
    runnerClose.Stop();
    currentActionOnFinishedExecuteClose.reset();
}

void WindowAnimAnimator::StopRunners()
{
    StopRunnersOpen();
    StopRunnersClose();
}

void WindowAnimAnimator::WakeAnimator()
{
    animator->object().SetActive(true);
    animator->SetEnabled(true);
}

Routine WindowAnimAnimator::RunnerOpen(float duration, bool ignoreTimeScale, Finished onFinished)
{
    co_await DoAnimation(stateNameOpen, 1, duration, ignoreTimeScale, !mirrorOpenToClose);
    if (onFinished)
        onFinished();
}

Routine WindowAnimAnimator::RunnerClose(float duration, bool ignoreTimeScale)
{
    if (mirrorOpenToClose)
        co_await DoAnimation(stateNameOpen, 0, duration, ignoreTimeScale, false);
    else
        co_await DoAnimation(stateNameClose, 1, duration, ignoreTimeScale, true);
    FinishClose();
}

void WindowAnimAnimator::FinishClose()
{
    // Emptied before the call, so that a close started by the callback can store its own. A close
    // requested without a callback holds an empty function here, hence the two checks below.
    const std::optional<Finished> onFinished = std::exchange(currentActionOnFinishedExecuteClose, std::nullopt);
    if (onFinished && *onFinished)
        (*onFinished)();
}

Routine WindowAnimAnimator::DoAnimation(std::string stateName, float endNormalizedTime, float duration,
                                        bool ignoreTimeScale, bool reverseCurrentNormalizedTime)
{
    // Turns the last position into elapsed seconds. A mirrored close of 0.4 s that begins at 0.25
    // has 0.1 s to run down. With separate states the position is flipped: a close stopped at 0.25
    // puts the opening at 0.75, which is 0.3 s into its 0.4.
    float time = duration * (reverseCurrentNormalizedTime ? 1 - lastNormalized : lastNormalized);
    const float endTime = duration * endNormalizedTime;
    if (time == endTime)
        co_return;
    // The exact comparison relies on MoveTowards landing on endTime instead of passing it.
    while (time != endTime) {
        ShowPose(stateName, time / duration);
        co_await EndOfFrame{};
        time = MoveTowards(time, endTime, ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    ShowPose(stateName, endNormalizedTime);
}

void WindowAnimAnimator::ShowClosedPose()
{
    if (mirrorOpenToClose)
        ShowPose(stateNameOpen, 0);
    else
        ShowPose(stateNameClose, 1);
}

void WindowAnimAnimator::ShowPose(const std::string& stateName, float normalizedTime)
{
    lastNormalized = normalizedTime;
    animator->Play(stateName, 0, normalizedTime);
    animator->Evaluate(0);
}

}
