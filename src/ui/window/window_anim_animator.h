#pragma once

#include <string>

#include "ui/window/window_anim.h"

namespace bonko {
class Animator;
}

namespace bonko::inline Vorlan::inline WindowSystem {

/// Scrubs through an animator's states by hand, so that a move lasts as long as the window asks and one that is
/// turned round carries on from where it stopped.
class WindowAnimAnimator : public WindowAnim {
public:
    Ref<Animator> animator;
    std::string stateNameOpen = "Open";
    /// Closes by playing the opening backwards.
    bool mirrorOpenToClose = true;
    std::string stateNameClose = "Close";

    /// Takes the animator on its own object.
    void ResetToOwnParts();

    void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
              Finished onFinished) override;
    void OpenImmediate(Window& window, const WindowParameters& parameters) override;
    void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
               Finished onFinished) override;
    void CloseImmediate(Window& window, const WindowParameters& parameters) override;

    /// These abandon the move in that direction.
    void StopRunnersOpen();
    void StopRunnersClose();

private:
    void OnCreate() override;
    void OnDisable() override;

    void StopRunners();
    void WakeAnimator();
    Routine RunnerOpen(float duration, bool ignoreTimeScale, Finished onFinished);
    Routine RunnerClose(float duration, bool ignoreTimeScale);
    Routine DoAnimation(std::string stateName, float endNormalizedTime, float duration, bool ignoreTimeScale,
                        bool reverseCurrentNormalizedTime);
    void ShowClosedPose();
    void ShowPose(const std::string& stateName, float normalizedTime);
    void FinishClose();

    RoutineHandle runnerOpen;
    RoutineHandle runnerClose;
    /// Holds a value exactly while a close is running.
    std::optional<Finished> currentActionOnFinishedExecuteClose;
    /// The position last shown, 0..1 of its state.
    float lastNormalized = 0;
};

}
