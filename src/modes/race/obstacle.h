#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

/// One block on the race road. Its width is that of its box, unscaled.
class Obstacle : public Component {
public:
    Ref<BoxCollider> boxCollider;

    float SizeX() const { return boxCollider->size().x; }
};

}
