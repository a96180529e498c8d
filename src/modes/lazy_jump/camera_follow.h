#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::LazyJump {

/// Trails the character from behind and a little above, looking along +z.
class CameraFollow : public Component {
public:
    float distance = 12;
    float height = 1;
    /// Seconds.
    float smoothness = 0.3f;
    /// Degrees of pitch.
    float rotateX = 7.5f;
    Ref<Object> camTarget;
    Vec3 velocity{0};

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

}
