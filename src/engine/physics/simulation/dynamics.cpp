#include "engine/physics/simulation/dynamics.h"

#include <algorithm>
#include <span>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/gap.h"

namespace bonko::physics {
namespace {

constexpr int kSolverIterations = 10;
/// Bullet falls back on the heap beyond these.
constexpr int kPooledContacts = 1024;
constexpr float kSecondsStillBeforeSleep = 0.5f;
/// Slower impacts do not bounce, so that bouncy things come to rest too.
constexpr float kSlowestBounce = 1;
/// Bullet sees a contact only once it exists. One that would be deeper than this by then is foreseen.
constexpr float kDeepestUnforeseen = 0.08f;
/// Things come to rest, and slides end, this far inside what stops them, so that the two go on touching.
constexpr float kRestingDepth = 0.005f;
constexpr int kMostSlideTurns = 3;
/// Bullet's contact tests may misjudge a gap by rounding, though never by this much.
constexpr float kSureGap = 0.01f;

btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return sizes;
}

Solid& SolidOf(const btBroadphaseProxy& proxy)
{
    return Solid::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

/// The parts of one body may lie on different layers. A compound shape itself has no fixture.
bool PartsMayTouch(const btCollisionShape* a, const btCollisionShape* b)
{
    const auto* first = static_cast<const Fixture*>(a->getUserPointer());
    const auto* second = static_cast<const Fixture*>(b->getUserPointer());
    return !first || !second || first->MayTouch(*second);
}

btScalar GreaterBounciness(const btCollisionObject* a, const btCollisionObject* b)
{
    return std::max(a->getRestitution(), b->getRestitution());
}

/// Whether Bullet would only find again that a pair whose bounds overlap has no contact. Its contact tests add points
/// no further apart than the contact's breaking distance, and change nothing else while the pair's contact is empty,
/// so they need not be run for shapes surely further apart than that. The pair must hold its empty contact already:
/// one made only later would change the order in which the solver meets them all.
bool StaysApart(const btBroadphasePair& pair)
{
    if (!pair.m_algorithm)
        return false;
    thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    if (manifolds.size() != 1 || manifolds[0]->getNumContacts() != 0)
        return false;
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const std::optional<float> gap = LeastGap(a, b);
    return gap && *gap > manifolds[0]->getContactBreakingThreshold() + kSureGap;
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    if (!StaysApart(pair))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}

DynamicsParts::DynamicsParts() : configuration(PoolSizes()) {}

bool DynamicsParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const Solid& first = SolidOf(*a);
    const Solid& second = SolidOf(*b);
    if (!first.isDynamic() && !second.isDynamic())
        return false;
    for (const Solid::Part& part : first.parts()) {
        for (const Solid::Part& other : second.parts()) {
            if (part.fixture->MayTouch(*other.fixture))
                return true;
        }
    }
    return false;
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration)
{
    gDeactivationTime = kSecondsStillBeforeSleep;
    gCompoundChildShapePairCallback = PartsMayTouch;
    gCalculateCombinedRestitutionCallback = GreaterBounciness;

    getPairCache()->setOverlapFilterCallback(&pairFilter);
    dispatcher.setNearCallback(NearCallback);
    setForceUpdateAllAabbs(false);
    // The same contact distance for a pebble and for a floor.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);

    btContactSolverInfo& settings = getSolverInfo();
    settings.m_numIterations = kSolverIterations;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_linearSlop = kRestingDepth;
    // Overlaps are undone by shifting bodies, never by speeding them up.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // Foreseen contacts join bodies of different islands, so all islands are solved together.
    settings.m_minimumSolverBatchSize = std::numeric_limits<int>::max();
}

template <class Visitor>
void Dynamics::VisitSolids(const Aabb& bounds, Visitor visit)
{
    struct Callback : btBroadphaseAabbCallback {
        Visitor& visit;

        explicit Callback(Visitor& visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* proxy) override
        {
            visit(SolidOf(*proxy));
            return true;
        }
    } callback{visit};
    broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
}

void Dynamics::ForeseeContacts(Solid& solid, float seconds)
{
    const Vec3 motion = FromBullet(solid.bullet().getLinearVelocity()) * seconds;
    if (!solid.isDynamic() || solid.parts().empty() || glm::length(motion) < kDeepestUnforeseen)
        return;
    VisitSolids(solid.bounds().Swept(motion), [&](Solid& other) {
        const Vec3 relative = motion - FromBullet(other.bullet().getLinearVelocity()) * seconds;
        if (glm::length(relative) < kDeepestUnforeseen)
            return;
        if (const std::optional<Obstacle> obstacle = FirstTouch(solid, relative, other, kDeepestUnforeseen))
            AddForeseenContact(solid, other, *obstacle, relative);
    });
}

void Dynamics::Advance(float seconds, Contacts& contacts)
{
    applyGravity();
    internalSingleStepSimulation(seconds);
    clearForces();
    CollectContacts(contacts);
    for (btPersistentManifold* manifold : foreseen)
        dispatcher.releaseManifold(manifold);
    foreseen.clear();
}

void Dynamics::createPredictiveContacts(btScalar seconds)
{
    const std::span bodies(m_nonStaticRigidBodies.size() ? &m_nonStaticRigidBodies[0] : nullptr,
                           std::size_t(m_nonStaticRigidBodies.size()));
    if (getDispatchInfo().m_useContinuous &&
        std::ranges::any_of(bodies, [](const btRigidBody* body) { return body->getCcdSquareMotionThreshold() != 0; }))
        return btDiscreteDynamicsWorld::createPredictiveContacts(seconds);
    releasePredictiveContacts();
    // All that Bullet's would have left behind.
    for (btRigidBody* body : bodies)
        body->setHitFraction(1);
}

void Dynamics::predictUnconstraintMotion(btScalar seconds)
{
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject())
            continue;
        // It multiplies by the power of (1 - damping), which is exactly one without any. Solids never ask for
        // Bullet's additional damping.
        if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0)
            body.applyDamping(seconds);
        body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
}

Vec3 Dynamics::Slide(const Solid& solid, Vec3 displacement)
{
    for (int turn = 0; turn < kMostSlideTurns; ++turn) {
        std::optional<Touch> first;
        VisitSolids(solid.bounds().Swept(displacement), [&](const Solid& other) {
            const auto obstacle =
                other.isDynamic() ? std::nullopt : FirstTouch(solid, displacement, other, 2 * kRestingDepth);
            if (obstacle && (!first || obstacle->touch.time < first->time))
                first = obstacle->touch;
        });
        if (!first)
            break;
        const float depth = -glm::dot(displacement, first->normal) * (1 - first->time);
        displacement += first->normal * (first->time > 0 ? depth - kRestingDepth : depth);
    }
    return displacement;
}

void Dynamics::KeepCenterOutside(Solid& solid, Vec3 from)
{
    const Vec3 motion = FromBullet(solid.bullet().getCenterOfMassPosition()) - from;
    const Fixture& own = solid.FixtureAt(0);
    const float clearance = own.placed().shape.innerRadius() / 2;
    const Vec3 reach = motion + Normalized(motion) * clearance;
    VisitSolids(Aabb{from, from}.Swept(reach), [&](const Solid& other) {
        for (const Solid::Part& part : other.parts()) {
            if (other.isDynamic() || !own.MayTouch(*part.fixture))
                continue;
            if (const std::optional<Touch> touch = Trace(from, reach, other.Place(part))) {
                const float height = glm::dot(from + motion - touch->point, touch->normal);
                solid.bullet().translate(ToBullet(touch->normal * (clearance - height)));
            }
        }
    });
}

void Dynamics::WakeAround(const Solid& solid)
{
    // The broadphase remembers where the solid was, and its shape may be gone by now.
    const btBroadphaseProxy& proxy = *solid.bullet().getBroadphaseProxy();
    VisitSolids({FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)},
                [](Solid& near) { near.bullet().activate(); });
}

std::optional<Dynamics::Obstacle> Dynamics::FirstTouch(const Solid& solid, Vec3 motion, const Solid& other,
                                                       float leastDepth)
{
    std::optional<Obstacle> first;
    for (int i = 0; i < std::ssize(solid.parts()); ++i) {
        for (int k = 0; k < std::ssize(other.parts()); ++k) {
            if (!solid.FixtureAt(i).MayTouch(other.FixtureAt(k)))
                continue;
            const std::optional<Touch> touch =
                Sweep(solid.Place(solid.parts()[i]), motion, other.Place(other.parts()[k]), leastDepth);
            if (touch && (!first || touch->time < first->touch.time))
                first = Obstacle{*touch, i, k};
        }
    }
    return first;
}

void Dynamics::AddForeseenContact(Solid& solid, Solid& other, const Obstacle& obstacle, Vec3 motion)
{
    btRigidBody& mover = solid.bullet();
    btRigidBody& target = other.bullet();
    const Touch& touch = obstacle.touch;
    const float bounciness = GreaterBounciness(&mover, &target);

    // A contact with a gap lets the body come just that much nearer. It would eat a bounce, so that starts early.
    const float gap = bounciness > 0 ? 0 : -glm::dot(motion, touch.normal) * touch.time;
    btManifoldPoint contact{{0, 0, 0}, {0, 0, 0}, ToBullet(touch.normal), gap};
    // It holds the centre of mass: holding one corner would only spin the rest of the body through.
    contact.m_positionWorldOnA = mover.getCenterOfMassPosition();
    contact.m_positionWorldOnB = ToBullet(touch.point);
    contact.m_combinedRestitution = bounciness;
    contact.m_index0 = obstacle.part;
    contact.m_index1 = obstacle.otherPart;

    target.activate();
    foreseen.emplace_back(dispatcher.getNewManifold(&mover, &target))->addManifoldPoint(contact, true);
}

void Dynamics::CollectContacts(Contacts& contacts)
{
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > manifold.getContactBreakingThreshold() && point.getAppliedImpulse() <= 0)
                continue;
            contacts.Add(Solid::Of(*manifold.getBody0()).FixtureAt(point.m_index0),
                         Solid::Of(*manifold.getBody1()).FixtureAt(point.m_index1),
                         {0, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
        }
    }
}

}
