#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/sweep.h"

namespace bonko::physics {

class Dynamics;
class Fixture;

/// Fixtures that move as one: a Bullet body, with the origin at its centre of mass hidden from view. Poses are those
/// of the object that the solid stands for. Any change takes it out of the simulation until it is assembled again.
class Solid {
public:
    enum class Kind { Scenery, Kinematic, Dynamic };

    struct Part {
        Fixture* fixture;
        Pose offset;
    };

    explicit Solid(Dynamics& dynamics);
    ~Solid();

    static Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
    btRigidBody& bullet() { return rigid; }
    const btRigidBody& bullet() const { return rigid; }

    void Add(Fixture& fixture, const Pose& offset);
    void Remove(const Fixture& fixture);
    const std::vector<Part>& parts() const { return partList; }
    /// The fixture that a Bullet contact means by a child index.
    Fixture& FixtureAt(int index) const { return *partList[partList.size() > 1 ? index : 0].fixture; }

    void Assemble(const Pose& pose, Kind kind, float mass = 0);
    void Withdraw();
    bool isAssembled() const { return rigid.isInWorld(); }
    /// Counts assemblies, each of which may move the centre of mass.
    int revision() const { return assemblies; }
    bool isDynamic() const { return !rigid.isStaticOrKinematicObject(); }

    Pose pose() const { return PoseAt(centerPose()); }
    /// Bullet's own pose for it, at the centre of mass and along the axes of inertia.
    Pose centerPose() const;
    /// The object's pose while the centre of mass has the pose `atCenter`.
    Pose PoseAt(const Pose& atCenter) const;
    /// The centre of mass and the axes of inertia, within the object.
    const Pose& centerOfMass() const { return center; }
    Placed Place(const Part& part) const;
    Aabb bounds() const;
    /// Puts it there, and wakes whatever rested on it or is now in its way.
    void Teleport(const Pose& pose);
    /// Call after each step, with `centerPose`. Without it the solid falls asleep.
    void StayAwakeIfMoving(const Pose& atCenter);

private:
    void BuildShape();
    /// A single part's own pose, or else the parts' middle by volume.
    Pose CenterOfParts() const;
    Vec3 Inertia(float mass) const;

    Dynamics& dynamics;
    std::vector<Part> partList;
    Pose center;
    /// The object's origin as seen from `center`, which every pose needs.
    Pose originFromCenter = ToLocal(center, {});
    Pose stillAt;
    int stillSteps = 0;
    /// Unless there is exactly one part, whose shape serves as it is.
    std::unique_ptr<btCollisionShape> ownShape;
    btRigidBody rigid{0, nullptr, nullptr};
    int assemblies = 0;
};

}
