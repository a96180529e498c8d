#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::inline CameraSystem {

/// Keeps the horizon and the rocket where a 9:16 screen has them, as shares of the screen's height. A shorter screen
/// sees wider; a taller one sees as wide as 9:16 and more of the road, from a little higher up. It sets its camera's
/// pitch and field of view, and the height of its `RaceCamera`'s offset, whenever the screen's height changes.
class RaceFraming : public Component {
public:
    /// Behind and above the rocket, looking down the road, on a 9:16 screen.
    static constexpr Vec3 kFollowOffset{0, 3.1f, -5.7f};

private:
    void OnEnable() override { Frame(); }
    void OnUpdate() override { Frame(); }
    void Frame();

    float framedHeight = 0;
};

}
