#pragma once

#include "engine/core/component.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/simulation/motion.h"

namespace bonko {

namespace physics {
class Body;
}

/// Units per second squared.
inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// A choice among the world's axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const Axes&) const = default;
};

inline constexpr Axes kAllAxes{true, true, true};

/// Lets physics move an object, together with the colliders on and below it. Writing the object's transform
/// teleports the body and keeps its velocity; deactivating it brings it to rest. Units are in world space.
class Rigidbody : public Component {
public:
    float mass = 1;
    /// The share of its speed that the body loses each second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    Axes frozenPosition;
    Axes frozenRotation;

    /// A kinematic body goes only where it is put. It pushes dynamic bodies and nothing pushes it.
    bool isKinematic() const { return kinematic; }
    /// A switch clears the velocities and the forces not yet applied.
    void SetKinematic(bool kinematic);

    Vec3 velocity() const { return motion.velocity; }
    /// Ignored while kinematic, as are all forces.
    void SetVelocity(Vec3 velocity);
    /// In radians per second.
    Vec3 angularVelocity() const { return motion.angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    /// It has come to rest, and costs nothing until something disturbs it.
    bool isSleeping() const { return motion.asleep; }

    /// Pushes the centre of mass in the next physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes the centre of mass along a direction in the body's own frame.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(rotation() * force, mode); }
    /// Pushes a point, which also spins the body.
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    Vec3 position() const;
    Quat rotation() const;
    /// Teleports at once, touching nothing on the way.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Travels there in the next step, touching what is on the way. A dynamic body keeps its velocity, and slides
    /// along scenery that blocks it.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// The body's place in the simulation, while it is active. For the simulation's own use.
    physics::Body* simulated() const { return body; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool kinematic = false;
    physics::Motion motion;
    physics::Body* body = nullptr;
};

}
