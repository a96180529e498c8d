#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "modes/hide_and_seek/level/level_tick_mediator.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko {
class Collider;
class Object;
}

namespace bonko::HideAndSeek {

class DoorView;
class GameView;

/// Turns footsteps into noise that the seekers hear: a hider makes a noise each time it starts to walk, and each
/// time it pushes a door. In a seek match each AI unit that starts to walk also leaves a mark, for the player to
/// track; the marks go back to their pool once spent, and all of them when the match ends.
class HearStepsManager : public LevelTickMediator {
public:
    explicit HearStepsManager(bool isShowEffects) : _isShowEffects(isShowEffects) {}
    HearStepsManager(const HearStepsManager&) = delete;
    HearStepsManager& operator=(const HearStepsManager&) = delete;
    /// The doors may outlast the mode's scene.
    ~HearStepsManager() override { StopHearingDoors(); }

    void Inject(Injection::Injector& injector) override;

private:
    /// A mark on the floor and the scaled time it was laid.
    struct Footmark {
        Ref<Object> mark;
        float placedAt;
    };

    void OnShow() override;
    void Hide() override;
    void OnPostTick() override;
    void OnDoorCollision(Collider* pusher);
    void StopHearingDoors();
    void PlaceFootmark(const UnitBody& unit);
    void ReleaseSpentFootmarks();

    bool _isShowEffects;
    GameView* _gameView = nullptr;
    /// Each unit's animation at the previous step.
    std::vector<AnimationType> _animations;
    std::vector<Footmark> _effects;
    std::vector<Ref<DoorView>> _heardDoors;
};

}
