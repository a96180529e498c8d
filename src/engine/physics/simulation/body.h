#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/solid.h"

namespace bonko::physics {

/// An active `Rigidbody` in the simulation. The methods from `ReadSettings` to `WriteBack` make up one step.
class Body {
public:
    Body(Dynamics& dynamics, Rigidbody& rigidbody, Motion& motion);

    /// The nearest active body on or above an object.
    static Body* NearestTo(Object* object);

    Rigidbody& rigidbody() const { return source; }
    Object& object() const { return source.object(); }
    Solid& solid() { return rigid; }
    bool isDynamic() const { return !settings.kinematic; }
    /// How many objects lie above this one.
    int depth() const { return objectsAbove; }
    /// Whatever has moved it since the last step has not swept its way there.
    bool wasTeleported() const { return isDynamic() || motion.requests.teleported; }

    /// Bodies that a joint holds this one to.
    void AddPartner(const Body& partner);
    void RemovePartner(const Body& partner);
    /// A body does not collide with its partners, nor with the one that carries it.
    bool Ignores(const Body& other) const;

    void ReadSettings(bool regroup);
    void Assemble();
    void ApplyRequests();
    void AdvanceKinematic(float seconds);
    void WriteBack();

private:
    /// A change to any of these takes a new assembly.
    struct Settings {
        float mass = 0;
        bool kinematic = false;
        bool useGravity = false;
        Axes frozenPosition;
        Axes frozenRotation;
        Body* above = nullptr;

        bool operator==(const Settings&) const = default;
    };

    Body* Carrier() const;
    bool HasMoveRequest() const { return motion.requests.position || motion.requests.rotation; }
    Pose RequestedPose() const;
    void Steer();
    void Displace();
    void Push();

    Dynamics& dynamics;
    Rigidbody& source;
    Motion& motion;
    Solid rigid;
    Settings settings;
    std::vector<const Body*> partners;
    int objectsAbove = 0;
    std::uint32_t seenPoseVersion = 0;
    /// Where a kinematic body has been asked to be at the end of this step.
    std::optional<Pose> destination;
};

}
