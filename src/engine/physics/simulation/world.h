#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/frame.h"

namespace bonko {
class Collider;
class Joint;
class Rigidbody;
}

namespace bonko::physics {

class Body;
class Contacts;
class Dynamics;
class Fixture;
class Link;
struct Motion;

/// The simulation. Each active collider has a `Fixture` here, each body a `Body` and each joint a `Link`. The
/// components are plain data that the game changes freely; their counterparts catch up at the start of a step.
class World {
public:
    World();
    ~World();

    Fixture& Add(Collider& collider);
    Body& Add(Rigidbody& rigidbody, Motion& motion);
    Link& Add(Joint& joint);
    void Remove(Fixture& fixture);
    void Remove(Body& body);
    void Remove(Link& link);

    /// In the order of their ids.
    const std::vector<std::unique_ptr<Fixture>>& fixtures() const { return fixtureList; }
    /// None once its collider has been switched off.
    Fixture* FindFixture(std::uint32_t id) const;

private:
    /// Simulates one physics step and then reports its contacts.
    void Step();
    void CatchUp();
    int SubstepsNeeded() const;
    void Simulate(float seconds);
    void WriteBack();

    // In the order that lets each outlive those that point into it.
    std::unique_ptr<Dynamics> dynamics;
    std::unique_ptr<Contacts> contacts;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Fixture>> fixtureList;
    std::vector<std::unique_ptr<Link>> links;

    std::uint32_t nextFixtureId = 0;
    /// Since the last step, so that anything may have a new nearest body.
    bool bodiesCameOrWent = false;
    PhaseHook stepHook{Phase::Physics, [this] { Step(); }};
};

}
