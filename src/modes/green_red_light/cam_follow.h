#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::SquidGame {

/// Trails the player's runner, closing a share of the gap at each physics step.
class camfollow : public Component {
public:
    Ref<Object> followTarget;
    Vec3 posOffset{0};
    /// The share of the gap closed in a second, roughly.
    float speed = 15;

    /// Stands at once where the trailing would bring it to rest.
    void Settle();

private:
    void OnPhysicsStep() override;
};

}
