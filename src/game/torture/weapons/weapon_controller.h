#pragma once

#include "game/torture/positioning.h"

namespace bonko::inline Thudley::inline WeaponSystem {

/// Moves, aims and triggers the weapon on its object, from `StartControl` to `StopControl`.
class WeaponController : public Component {
public:
    Ref<HoldByMouse> holdByMouse;
    Ref<LookAtTarget> lookAtTarget;

    Ref<bonko::Camera> Camera() const { return holdByMouse->Camera(); }
    void SetCamera(Ref<bonko::Camera> camera) { holdByMouse->SetCamera(camera); }
    Ref<Object> Target() const { return lookAtTarget->Target(); }
    void SetTarget(Ref<Object> target) { lookAtTarget->SetTarget(target); }

    bool IsControlling() const { return isControlling; }
    /// In scaled time.
    float TimeStartControl() const { return timeStartControl; }

    /// Makes it as good as new.
    virtual void ResetControl() = 0;
    /// Each only warns when it is so already.
    void StartControl();
    void StopControl();
    /// Resets it, aims it and starts it.
    void TakeControl(Ref<Object> target, Ref<bonko::Camera> camera);

protected:
    virtual void ExecuteStartControl() = 0;
    virtual void ExecuteStopControl() = 0;

    /// These take effect at once, not only from the next update.
    void StartFollowingPointer();
    void StartAiming();
    /// Ends both.
    void LetGo();

private:
    float timeStartControl = 0;
    bool isControlling = false;
};

}
