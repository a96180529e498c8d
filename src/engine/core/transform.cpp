/*
 * Keeps the local pose and scale as the source and derives the world pose from them on demand. The
 * setters write local values and mark the subtree stale, and the next read resolves through the
 * ancestors. The first change in a physics step also saves the value from before it, from which
 * the draw methods blend to the present one. World-space setters convert into the parent's space
 * and end in the local setters, so both mechanisms cover them.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

/// A longer move in one physics step is a teleport, which should not be seen travelling.
constexpr float kLongestInterpolatedMove = 4;

}

void Transform::SetLocalPosition(Vec3 position)
{
    // Writing the same value again keeps the cached world poses and leaves a blend in progress
    // alone.
    if (position == local.position)
        return;
    // This has to come before the write below, while `local` still holds the old position.
    if (BeginsMoveInStep(before.positionStep))
        before.pose.position = local.position;
    local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (rotation == local.rotation)
        return;
    if (BeginsMoveInStep(before.rotationStep))
        before.pose.rotation = local.rotation;
    // Repeated turns drift from unit length; a rotation that has not drifted reads back exactly as written.
    local.rotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 newScale)
{
    if (newScale == scale)
        return;
    scale = newScale;
    Invalidate();
}

void Transform::SetLocalPose(const Pose& pose)
{
    SetLocalPosition(pose.position);
    SetLocalRotation(pose.rotation);
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(parentObject ? parentObject->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    SetLocalRotation(parentObject ? glm::conjugate(parentObject->rotation()) * rotation : rotation);
}

void Transform::SetPose(const Pose& pose)
{
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Transform::LookAt(Vec3 point, Vec3 worldUp)
{
    if (const Vec3 direction = Normalized(point - position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, worldUp));
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const
{
    // Undoes the ancestors from the root down, then this object's translation, rotation and scale.
    // At x = 1 with scale 2 and no rotation, a point at x = 5 in the parent's space reads (5 - 1)
    // / 2 = 2.
    const Vec3 inParent = parentObject ? parentObject->InverseTransformPoint(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(local.rotation) * (inParent - local.position);
    // Most objects are not scaled, and a division by 1 would give the same point, only later.
    if (scale == Vec3(1))
        return point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
    return point;
}

void Transform::Invalidate()
{
    // Nothing below a stale transform can be fresh.
    if (world.stale)
        return;
    // `Resolve` freshens a transform and its ancestors but not its children, so a stale child
    // under a fresh parent is normal, and the reverse must not arise.
    world.stale = true;
    for (Transform* child : childObjects)
        child->Invalidate();
}

void Transform::Resolve() const
{
    // Every moving body comes through here in each physics step, so the world pose is written where it is kept
    // rather than built aside and copied in.
    ++world.version;
    world.stale = false;
    const Transform* above = parentObject;
    if (!above) {
        world.matrix = ComposeMatrix(local.position, local.rotation, scale);
        world.rotation = local.rotation;
        world.scale = scale;
        return;
    }
    // Resolves the parent first if it is stale, and so on up to the nearest fresh ancestor.
    const World& outer = above->Resolved();
    world.matrix = outer.matrix * ComposeMatrix(local.position, local.rotation, scale);
    world.rotation = outer.rotation * local.rotation;
    world.scale = scale * outer.scale;
}

// True only for the first move in a physics step, so that several moves in one step blend from
// where the step began. If the mark holds 5 in step 7, the first call returns true and leaves 7;
// the second returns false. A move outside a step, or after a skip in this one, clears the mark
// and is shown at once.
bool Transform::BeginsMoveInStep(std::int64_t& movedInStep)
{
    const std::int64_t step = Time::physicsStepCount();
    if (!Time::inPhysicsStep() || before.skippedStep == step) {
        movedInStep = -1;
        return false;
    }
    return std::exchange(movedInStep, step) != step;
}

void Transform::SkipInterpolation()
{
    // Assigning the whole struct also resets both move marks to -1, which ends a blend already
    // under way.
    before = {.skippedStep = Time::physicsStepCount()};
}

bool Transform::IsInterpolated() const
{
    const std::int64_t step = Time::physicsStepCount();
    // An ancestor that moved carries this object along, so its blend counts here too.
    for (const Transform* link = this; link; link = link->parentObject) {
        if (link->before.positionStep == step || link->before.rotationStep == step)
            return true;
    }
    return false;
}

Pose Transform::LocalDrawPose() const
{
    const std::int64_t step = Time::physicsStepCount();
    Pose pose = local;
    // With a fraction of 0.25, a move from x = 0 to 2 is drawn at 0.5, while one from 0 to 5 is
    // drawn at 5 straight away.
    if (before.positionStep == step && glm::distance(before.pose.position, local.position) < kLongestInterpolatedMove)
        pose.position = Lerp(before.pose.position, local.position, Time::physicsStepFraction());
    if (before.rotationStep == step)
        pose.rotation = Lerp(before.pose.rotation, local.rotation, Time::physicsStepFraction());
    return pose;
}

Mat4 Transform::drawMatrix() const
{
    if (!IsInterpolated())
        return worldMatrix();
    const Pose pose = LocalDrawPose();
    const Mat4 matrix = ComposeMatrix(pose.position, pose.rotation, scale);
    // Each ancestor blends its own local pose; scale is taken as it is now.
    return parentObject ? parentObject->drawMatrix() * matrix : matrix;
}

Quat Transform::drawRotation() const
{
    if (!IsInterpolated())
        return rotation();
    return (parentObject ? parentObject->drawRotation() : kNoRotation) * LocalDrawPose().rotation;
}

}
