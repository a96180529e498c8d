#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {

class Rigidbody;

namespace physics {
class Link;
}

/// How a joint may turn and how it resists.
struct JointSettings {
    /// Degrees from the rest pose about the joint object's own axes. Keep y within ±60: it is the twist.
    Vec3 minAngles{-45};
    Vec3 maxAngles{45};
    /// Torque per radian that pulls back to the rest pose; 0 is limp.
    float spring = 0;
    /// Torque per radian a second.
    float damping = 0;
    /// The torque that it takes to turn the joint at all.
    float friction = 0;
};

/// Pins the origin of its object's body to another body, like a shoulder. The two do not collide. The rest pose is
/// the one that they have when the joint is activated or connected.
class Joint : public Component {
public:
    JointSettings settings;

    Ref<Rigidbody> connectedBody() const { return connected; }
    /// With none, the joint holds nothing.
    void SetConnectedBody(Ref<Rigidbody> body);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Connect();
    void Disconnect();

    Ref<Rigidbody> connected;
    physics::Link* link = nullptr;
};

}
