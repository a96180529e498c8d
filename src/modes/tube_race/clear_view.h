#pragma once

#include <vector>

#include "engine/core/component.h"

namespace bonko {
class Drawable;
}

namespace bonko::TubeRace {

/// Keeps the lens clear: a rider whose body comes closer to the eye than `clearance` is not drawn until it moves off
/// again, nor its shadow and trails, so that an opponent flying past the camera cannot fill the picture with a wing.
/// Its colliders stay.
class ClearView : public Component {
public:
    /// The camera's object.
    Ref<Object> eye;
    /// The riders' bodies.
    std::vector<Ref<Object>> bodies;
    /// From the eye to a body's centre, in world units. The camera follows the player's body from a little farther.
    float clearance = 11;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    struct Rider {
        Ref<Object> body;
        bool hidden = false;
        /// What this switched off, and only that is switched on again: a face may keep some of its parts off.
        std::vector<Ref<Drawable>> switchedOff;
    };
    void Hide(Rider& rider);
    void Show(Rider& rider);

    std::vector<Rider> riders;
};

}
