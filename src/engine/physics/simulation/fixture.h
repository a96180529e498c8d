#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/layer_mask.h"
#include "engine/physics/simulation/sweep.h"

namespace bonko {
class Collider;
}

namespace bonko::physics {

class Body;
class Dynamics;
class Solid;

/// An active collider as the simulation sees it: a shape at a place in the world.
class Fixture {
public:
    Fixture(Dynamics& dynamics, Collider& collider, std::uint32_t id);
    ~Fixture();

    /// Never used twice: a collider that is switched off and on again is a new fixture.
    std::uint32_t id() const { return serial; }
    Collider& collider() const { return source; }

    /// Brings the shape, pose and bounds up to date with the collider's object.
    void Refresh();
    /// Makes the next refresh look again although the object has not moved.
    void Invalidate() { stale = true; }
    Placed placed() const { return {*shape, pose}; }
    const Aabb& bounds() const;

    /// Finds the collider's body and notices what the game has changed.
    void CatchUp(bool regroup);
    void BeginStep();
    void EndStep();
    void Forget(const Body& body);

    // As of the current step.
    Body* body() const { return role.body; }
    bool isTrigger() const { return role.isTrigger; }
    /// Solid and on a dynamic body, so that Bullet finds its contacts.
    bool isSimulated() const;
    /// Whether layers, joints and the like let the two touch at all.
    bool MayTouch(const Fixture& other) const;
    /// It has appeared, changed or moved since the step before.
    bool stirred() const { return wasStirred; }
    /// How far it has come since the step before, teleports aside.
    Vec3 travel() const { return travelled; }
    const Aabb& sweptBounds() const;

private:
    /// Everything that decides which solid the fixture is part of, and how.
    struct Role {
        Body* body = nullptr;
        int layer = 0;
        LayerMask touches = 0;
        bool isTrigger = false;
        float friction = 0;
        float bounciness = 0;
        float rollingFriction = 0;

        bool operator==(const Role&) const = default;
    };

    bool IsPartOfBody() const { return role.body && !role.isTrigger; }
    Pose PoseInBody() const;
    void Join();
    void Leave();

    Dynamics& dynamics;
    Collider& source;
    std::uint32_t serial;

    std::unique_ptr<Shape> shape;
    Pose pose;
    /// Bounds are worked out only once asked for: a fixture on a body moves in every step, and few are asked.
    mutable Aabb box;
    mutable bool boxKnown = false;
    std::uint32_t seenPoseVersion = 0;
    /// The world scale that the shape was last described at.
    Vec3 describedScale{0};
    bool stale = true;
    bool changed = false;

    Role role;
    bool joined = false;
    Pose joinedAt;
    /// A solid fixture without a body is a solid of its own.
    std::unique_ptr<Solid> scenery;

    std::optional<Vec3> travelStart;
    Vec3 travelled{0};
    /// Where the last step left it, which the swept bounds start from once asked for.
    Pose sweptFrom;
    mutable Aabb sweptBox;
    mutable bool sweptOwed = false;
    bool wasStirred = false;
};

}
