#include "engine/physics/simulation/fixture.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/simulation/body.h"

namespace bonko::physics {
namespace {

/// What is moved through its transform touches everything on the way, unless it jumps further than this between two
/// steps. The fastest riders cover 6 units in one slow frame.
constexpr float kLongestTravel = 8;
constexpr float kSamePlace = 1e-3f;

bool SamePose(const Pose& a, const Pose& b)
{
    return glm::distance(a.position, b.position) < kSamePlace &&
           std::min(glm::length(a.rotation - b.rotation), glm::length(a.rotation + b.rotation)) < kSamePlace;
}

}

Fixture::Fixture(Dynamics& dynamics, Collider& collider, std::uint32_t id)
    : dynamics(dynamics), source(collider), serial(id)
{}

Fixture::~Fixture()
{
    Leave();
}

void Fixture::Refresh()
{
    const Object& object = source.object();
    if (!stale && object.poseVersion() == seenPoseVersion)
        return;
    changed = true;
    seenPoseVersion = object.poseVersion();

    const Vec3 scale = object.worldScale();
    // A collider's form changes only through its setters, which make the fixture stale, or with its scale. Most
    // refreshes follow a body that has merely moved, and describing the form again would be wasted.
    if (std::exchange(stale, false) || !shape || scale != describedScale) {
        describedScale = scale;
        const ShapeDesc spec = source.Describe(scale);
        if (!shape || !shape->Matches(spec)) {
            // Swept bounds still owed are those of the old shape.
            sweptBounds();
            Leave();
            shape = std::make_unique<Shape>(spec);
            shape->bullet().setUserPointer(this);
        }
    }
    pose = ToWorld(object.pose(), {source.offset.position * scale, source.offset.rotation});
    boxKnown = false;
}

const Aabb& Fixture::bounds() const
{
    if (!boxKnown) {
        box = shape->BoundsAt(pose);
        boxKnown = true;
    }
    return box;
}

const Aabb& Fixture::sweptBounds() const
{
    if (std::exchange(sweptOwed, false))
        sweptBox = shape->BoundsAt(sweptFrom).Swept(-travelled);
    return sweptBox;
}

void Fixture::CatchUp(bool regroup)
{
    Refresh();
    Object& object = source.object();
    Role wanted{role.body,
                object.layer,
                Physics::LayersTouchedBy(object.layer),
                source.isTrigger,
                source.friction,
                source.bounciness,
                source.rollingFriction};
    if ((changed || regroup) && !shape->isMesh())
        wanted.body = Body::NearestTo(&object);

    if (wanted != role || (changed && joined && IsPartOfBody() && !SamePose(PoseInBody(), joinedAt)))
        Leave();
    role = wanted;
}

void Fixture::BeginStep()
{
    wasStirred = changed || !joined;
    if (!joined)
        Join();
    else if (changed && scenery)
        scenery->Teleport(pose);
    changed = false;

    const bool teleported = role.body && role.body->wasTeleported();
    if (!travelStart || teleported || glm::distance(*travelStart, pose.position) > kLongestTravel)
        travelStart = pose.position;
}

void Fixture::EndStep()
{
    if (role.body) {
        Refresh();
        // The body has only carried it along, which is no change for the next step to look into.
        wasStirred |= std::exchange(changed, false);
    }
    travelled = pose.position - *std::exchange(travelStart, pose.position);
    sweptFrom = pose;
    sweptOwed = true;
}

void Fixture::Forget(const Body& body)
{
    if (role.body != &body)
        return;
    Leave();
    role.body = nullptr;
}

bool Fixture::isSimulated() const
{
    return IsPartOfBody() && role.body->isDynamic();
}

bool Fixture::MayTouch(const Fixture& other) const
{
    if (role.body == other.role.body || !InMask(role.touches, other.role.layer))
        return false;
    if (!role.body || !other.role.body || role.isTrigger || other.role.isTrigger)
        return true;
    return !role.body->Ignores(*other.role.body) && !other.role.body->Ignores(*role.body);
}

Pose Fixture::PoseInBody() const
{
    return ToLocal(role.body->object().pose(), pose);
}

void Fixture::Join()
{
    joined = true;
    if (IsPartOfBody()) {
        joinedAt = PoseInBody();
        role.body->solid().Add(*this, joinedAt);
    } else if (!role.isTrigger) {
        scenery = std::make_unique<Solid>(dynamics);
        scenery->Add(*this, {});
        scenery->Assemble(pose, Solid::Kind::Scenery);
    }
}

void Fixture::Leave()
{
    if (!std::exchange(joined, false))
        return;
    scenery.reset();
    if (IsPartOfBody())
        role.body->solid().Remove(*this);
}

}
