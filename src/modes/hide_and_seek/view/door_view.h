#pragma once

#include <optional>

#include "engine/core/component.h"
#include "framework/util/one_listener.h"
#include "modes/hide_and_seek/door_swing.h"

namespace bonko {
class BoxCollider;
class Collider;
}

namespace bonko::HideAndSeek {

class LevelRoot;

/// A swinging door, hinged at its object: a unit that walks into it pushes it open, and it swings back to rest,
/// damped, once the unit has left the hinge.
class DoorView : public Component {
public:
    static constexpr float kColliderRadius = 0.8f;

    /// The door's trigger box; its x size is the door's width, from the hinge along +x.
    Ref<BoxCollider> _box;
    float _angleOffset = 20;
    float _lerpFactor = 6;
    float _speedFading = 0.97f;

    /// Raised with the collider of each unit that pushes the door.
    OneListener<Collider*> COLLISION;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    /// A unit stands within reach of the door: only then can a cast across it meet one.
    bool AnyUnitNear(Vec3 centre) const;

    float _startAngle = 0;
    std::optional<DoorSwing> swing;
    Ref<Object> _lastDetectedCollisionTarget;
    /// The level whose units may push it.
    Ref<LevelRoot> level;
};

}
