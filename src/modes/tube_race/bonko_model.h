#pragma once

#include "engine/core/component.h"

namespace bonko {
class Animator;
}

namespace bonko::TubeRace {

class PathFollowerBase;

/// Tells the rider's animator, through "is_flying", whether the vehicle that carries it is off the track.
class BonkoModel : public Component {
public:
    Ref<Animator> animator;
    Ref<PathFollowerBase> pathFollower;

private:
    void OnUpdate() override;
};

}
