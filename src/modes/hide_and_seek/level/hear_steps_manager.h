#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "modes/hide_and_seek/level/level_tick_mediator.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko {
class Collider;
}

namespace bonko::HideAndSeek {

class DoorView;

/// Turns footsteps into noise that the seekers hear: a hider makes a noise each time it starts to walk, and each
/// time it pushes a door. In a seek match each AI unit that starts to walk also leaves a mark, for the player to
/// track.
class HearStepsManager : public LevelTickMediator {
public:
    using PlaceMark = std::function<void(const UnitBody&)>;

    explicit HearStepsManager(bool isShowEffects, PlaceMark placeMark = {})
        : _isShowEffects(isShowEffects), placeMark(std::move(placeMark))
    {}
    HearStepsManager(const HearStepsManager&) = delete;
    HearStepsManager& operator=(const HearStepsManager&) = delete;
    /// The doors may outlast the mode's scene.
    ~HearStepsManager() override { StopHearingDoors(); }

private:
    void OnShow() override;
    void Hide() override;
    void OnPostTick() override;
    void OnDoorCollision(Collider* pusher);
    void StopHearingDoors();

    bool _isShowEffects;
    PlaceMark placeMark;
    /// Each unit's animation at the previous step.
    std::vector<AnimationType> _animations;
    std::vector<Ref<DoorView>> _heardDoors;
};

}
