/*
 * Turns a held weapon towards a tagged point on each physics step, until `mouseUp` throws it or
 * lets it drop. `mouseUpDO` is never cleared here: it ends the turning and the gun's firing, and
 * contacts before it don't count. A thrown weapon scores on contact, where `hitDO` blocks a second
 * payment and takes the cleanup over from the miss timer. The gun passes its speed and score on to
 * the projectile through `Arm`.
 */
#include "modes/prototype/weapons.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/projectiles.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {
namespace {

/// What is left of a hit or a dropped gun is put away this long after.
constexpr float kLeftoverSeconds = 5;
constexpr float kBounceSeconds = 1;

void PayHit(int score)
{
    if (const Ref<gameManage> manager = FindGameManage())
        manager->coinAdd(score);
}

}

bool IsBody(const Collider& collider)
{
    return collider.object().tag == kBodyTag;
}

void aimedWeapon::OnFirstFrame()
{
    const std::vector<Ref<Object>> points = Scenes::FindAllWithTag(kPlayerPointTag);
    if (points.empty())
        return;
    playerPointNum = Random().Range(0, static_cast<int>(points.size()));
    playerPoint = points[static_cast<size_t>(playerPointNum)];
}

void aimedWeapon::OnPhysicsStep()
{
    if (!mouseUpDO && playerPoint)
        object().LookAt(playerPoint->position());
}

void thrownWeapon::mouseUp()
{
    if (mouseUpDO)
        return;
    mouseUpDO = true;
    collider->SetEnabled(true);
    // A kinematic body ignores forces, so this must come before `AddForce`. `VelocityChange`
    // leaves mass out: a `forceCount` of 10 adds 10 units a second along the aim.
    body->SetKinematic(false);
    body->AddForce(object().forward() * forceCount, ForceMode::VelocityChange);
    // A hit puts it away on its own clock, which starts at the hit.
    CallAfter(missSeconds, [this] {
        if (!hitDO)
            Destroy(object());
    });
}

void thrownWeapon::ShowHit(Vec3 point)
{
    if (fxHit)
        Instantiate(fxHit, {.position = point});
}

void beachball::OnCollisionEnter(const Collision& contact)
{
    // A ball that meets anything but a body part flies on, and can still score until the miss
    // timer ends it.
    if (!mouseUpDO || hitDO || !IsBody(*contact.collider))
        return;
    hitDO = true;
    CallAfter(kBounceSeconds, [ball = collider] {
        if (ball)
            ball->SetEnabled(false);
    });
    body->useGravity = true;
    SetEnabled(false);
    PayHit(scoreAtk);
    object().SetParent(contact.collider->object());
    ShowHit(contact.point);
    Destroy(object(), kLeftoverSeconds);
}

void knife::OnCollisionEnter(const Collision& contact)
{
    if (!mouseUpDO || hitDO)
        return;
    // Set before the body test, so a knife that strikes something else first can't score
    // afterwards.
    hitDO = true;
    if (IsBody(*contact.collider)) {
        collider->SetEnabled(false);
        Destroy(body);
        PayHit(scoreAtk);
        object().SetParent(contact.collider->object());
    }
    ShowHit(contact.point);
    Destroy(object(), kLeftoverSeconds);
}

void gun::OnPhysicsStep()
{
    aimedWeapon::OnPhysicsStep();
    if (mouseUpDO || Time::time() < timeTemp)
        return;
    Fire();
    // Holds the earliest time for the next shot: with `atkCD` at 0.4, a shot at 2.0 allows the
    // next from 2.4.
    timeTemp = Time::time() + atkCD;
}

void gun::Fire()
{
    if (fxFire)
        Instantiate(fxFire, {.position = firePoint->position(), .rotation = firePoint->rotation()});
    if (!bullet)
        return;
    const Vec3 spread{Random().Range(-piancha, piancha), Random().Range(-piancha, piancha),
                      Random().Range(-piancha, piancha)};
    // Multiplying on the right turns the spread about the fire point's own axes.
    const Ref<Object> shot =
        Instantiate(bullet, {.position = firePoint->position(), .rotation = firePoint->rotation() * Euler(spread)});
    if (shot)
        if (const Ref<projectile> kind = shot->GetInChildren<projectile>(Search::IncludeInactive))
            kind->Arm(forceCount, scoreAtk);
}

void gun::mouseUp()
{
    if (mouseUpDO)
        return;
    mouseUpDO = true;
    overDO = true;
    collider->SetEnabled(true);
    body->SetKinematic(false);
    Destroy(object(), kLeftoverSeconds);
}

}
