/*
 * Turns a door by setting its angle on each physics step, with no joint or force. A line is cast
 * across the door's width, one way and then the other. A capsule on it pushes the swing, and the
 * door turns to the angle that returns. With no push the door holds still while the last pusher is
 * near its hinge end, and otherwise swings back.
 */
#include "modes/hide_and_seek/view/door_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "modes/hide_and_seek/view/layers.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {

namespace {

/// Beyond half the door's width, how near a unit's centre must come to touch it.
constexpr float kReach = 1.5f;

}

void DoorView::OnCreate()
{
    level = object().root().Get<LevelRoot>();
    _startAngle = object().eulerAngles().y;
    // The angle at creation becomes the rest angle, so the door must already stand closed here.
    swing.emplace(_startAngle, _angleOffset, _lerpFactor, _speedFading);
}

void DoorView::OnPhysicsStep()
{
    if (!_box)
        return;
    // The two ends of the door's width, at the height of the box's centre.
    const Vec3 centre = _box->object().TransformPoint(_box->center());
    const Vec3 half = object().right() * (_box->size().x / 2);
    const Vec3 p1 = centre - half;
    const Vec3 p2 = centre + half;
    const LayerMask layers = Utils::LayerUtils::GetDoorsLayerMask();
    std::optional<RaycastHit> hit;
    if (AnyUnitNear(centre)) {
        hit = Physics::Linecast(p1, p2, layers, Triggers::Ignore);
        if (!hit)
            hit = Physics::Linecast(p2, p1, layers, Triggers::Ignore);
    }
    // A hit on a collider that is not a capsule counts as no hit.
    if (const auto* body = hit ? dynamic_cast<CapsuleCollider*>(hit->collider.get()) : nullptr) {
        Object& pusher = hit->collider->object();
        _lastDetectedCollisionTarget = pusher;
        // A radius of 0.5 and a box 0.2 thick give a clearance of 0.6.
        const float clearance = body->radius() + _box->size().z / 2;
        object().SetEulerAngles({0, swing->Push(pusher.position(), p1, p2, clearance), 0});
        COLLISION.Invoke(hit->collider.get());
        return;
    }
    // p1 takes the pusher's height, so only ground distance counts: a door 2 wide waits until the
    // pusher is more than 2.8 away.
    if (_lastDetectedCollisionTarget) {
        const Vec3 pusher = _lastDetectedCollisionTarget->position();
        if (glm::distance(pusher, Vec3(p1.x, pusher.y, p1.z)) <= _box->size().x + kColliderRadius)
            return;
    }
    object().SetEulerAngles({0, swing->SwingBack(Time::kPhysicsStep), 0});
}

bool DoorView::AnyUnitNear(Vec3 centre) const
{
    // With no level to ask, the casts are made on every step.
    if (!level)
        return true;
    // A door 2 wide gives 1 + 1.5 = 2.5, measured on the ground plane.
    const float reach = _box->size().x / 2 + kReach;
    return std::ranges::any_of(level->Units, [&](const Ref<UnitView>& unit) {
        const Vec3 at = unit->object().position();
        return glm::distance(Vec2(at.x, at.z), Vec2(centre.x, centre.z)) <= reach;
    });
}

}
