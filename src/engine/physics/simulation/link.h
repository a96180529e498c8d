#pragma once

#include <memory>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/geometry.h"

namespace bonko::physics {

class Body;
class Dynamics;
class JointConstraint;

/// An active, connected `Joint` in the simulation. It holds while both of its bodies are active.
class Link {
public:
    /// Takes the present pose as the rest pose.
    Link(Dynamics& dynamics, Joint& joint);
    ~Link();

    /// That of its own body.
    int depth() const;
    /// That of the faster of its bodies.
    float speed() const;

    void FindBodies();
    void Forget(const Body& body);
    void BeginStep();
    /// Call after each part of a step. A light limb under a heavy body loses against it in the solver, and once it
    /// had been pressed half way into a wall it would come out on the far side.
    void KeepOutOfWalls();
    /// Takes up what stretch the solver has left, as far as walls allow, so that no blow pulls a limb off.
    void CloseGap();

private:
    bool IsSwinging() const;
    void Build();
    void DropConstraint();
    void Release();

    Dynamics& dynamics;
    Joint& source;
    /// The joint's object at rest, in the space of the connected one.
    Pose rest;

    Body* own = nullptr;
    Body* connected = nullptr;
    std::unique_ptr<JointConstraint> constraint;
    /// The sum of the two solids' revisions that the constraint was built for.
    int builtFor = 0;
    Vec3 lastCenter{0};
};

}
