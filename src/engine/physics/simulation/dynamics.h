#pragma once

#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/solid.h"
#include "engine/physics/simulation/solver.h"

namespace bonko::physics {

class Contacts;

/// What a Bullet world is built from; a base of `Dynamics`, so that it is made first and destroyed last.
struct DynamicsParts {
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    Solver solver;
    PairFilter pairFilter;
};

/// Bullet's world, holding every `Solid`. It finds and resolves the contacts of dynamic bodies.
class Dynamics : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    Dynamics();

    /// Keeps a fast dynamic solid from passing through anything during the next `Advance`.
    void ForeseeContacts(Solid& solid, float seconds);
    /// Simulates, and adds the pairs that touched to `contacts`.
    void Advance(float seconds, Contacts& contacts);

    /// How much of a displacement is left of it after sliding along the scenery and kinematic bodies in its way.
    Vec3 Slide(const Solid& solid, Vec3 displacement);
    /// Shifts a solid back out if its centre of mass, coming from `from`, has got into scenery or a kinematic body.
    void KeepCenterOutside(Solid& solid, Vec3 from);
    /// Wakes the dynamic solids near one, itself included.
    void WakeAround(const Solid& solid);

protected:
    /// Bullet's own foresight of fast bodies works out where each one is going and, with no body asking for it, does
    /// nothing with that; `ForeseeContacts` stands in for it, so it is skipped then.
    void createPredictiveContacts(btScalar seconds) override;
    /// Bullet's, less the damping that is none: bodies are slowed down by the game, and Bullet's damping would only
    /// multiply their velocities by one.
    void predictUnconstraintMotion(btScalar seconds) override;

private:
    struct Obstacle {
        Touch touch;
        int part;
        int otherPart;
    };

    static std::optional<Obstacle> FirstTouch(const Solid& solid, Vec3 motion, const Solid& other, float leastDepth);
    void AddForeseenContact(Solid& solid, Solid& other, const Obstacle& obstacle, Vec3 motion);
    void CollectContacts(Contacts& contacts);

    template <class Visitor>
    void VisitSolids(const Aabb& bounds, Visitor visit);

    std::vector<btPersistentManifold*> foreseen;
};

}
