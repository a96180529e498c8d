#include "modes/lazy_jump/fire.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "modes/lazy_jump/goal.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {
namespace {

constexpr float kCountDelaySeconds = 1;
/// A look that meets something that the spray passes goes on from this far beyond it, this many times at most.
constexpr float kPastDistance = 0.01f;
constexpr int kMostPassed = 16;
/// The spray looks for the fire at three rows of three places over its zone, kept this share of the way in from its
/// faces, so that a place is never on the face of a wall that the zone stands against.
constexpr float kInset = 0.1f;

/// No scenery stands on the straight line from `from` to `to`. Loose things, his limbs among them, and the fire's
/// own log let the spray by.
bool ClearLine(Vec3 from, Vec3 to, const Fire& fire)
{
    for (int passed = 0; passed < kMostPassed; ++passed) {
        const std::optional<RaycastHit> hit = Physics::Linecast(from, to, kAllLayers, Triggers::Ignore);
        if (!hit)
            return true;
        const Collider& met = *hit->collider;
        if (!met.rigidbody() && met.object().GetInParent<Fire>(Search::IncludeInactive).get() != &fire)
            return false;
        from = hit->point + glm::normalize(to - from) * kPastDistance;
    }
    return false;
}

Ref<Fire> FireOf(Collider& other)
{
    if (other.object().tag != kFireTag)
        return {};
    return other.object().GetInParent<Fire>(Search::IncludeInactive);
}

void CountOneOut()
{
    if (const Ref<Win> goal = Win::Find())
        ++goal->fireStopCount;
}

}

void Fire::StopFire(bool stop)
{
    squirts.Stop();
    if (stop)
        squirts = CallEvery(time, time, [this] { DecreaseFire(); });
}

void Fire::DecreaseFire()
{
    fireAmount -= val;
    // At or below 0: a step that passes 0 would otherwise leave it burning for ever.
    if (out || fireAmount > 0)
        return;
    out = true;
    squirts.Stop();
    if (fireOutParticle)
        fireOutParticle->SetActive(true);
    if (fireParticle)
        fireParticle->SetActive(false);
    CallAfter(kCountDelaySeconds, CountOneOut);
}

void FireExtinguisher::OnTriggerEnter(Collider& other)
{
    if (const Ref<Fire> fire = FireOf(other)) {
        Log::Info("Fire");
        if (const Ref<BoxCollider> zone = Ref<Collider>(&other).As<BoxCollider>()) {
            inReach.push_back({fire, zone});
            Aim(inReach.back());
        }
    }
}

void FireExtinguisher::OnTriggerExit(Collider& other)
{
    const auto left = std::ranges::find(inReach, &other, [](const InReach& reach) { return reach.zone.get(); });
    if (left == inReach.end())
        return;
    if (left->fire)
        left->fire->StopFire(false);
    inReach.erase(left);
}

void FireExtinguisher::OnUpdate()
{
    // A fire put out and cleared away, or a zone gone, is in reach no longer.
    std::erase_if(inReach, [](const InReach& reach) { return !reach.fire || !reach.zone; });
    for (InReach& reach : inReach)
        Aim(reach);
}

void FireExtinguisher::Aim(InReach& reach)
{
    const bool sees = Sees(*reach.zone, *reach.fire);
    if (sees == reach.spraying)
        return;
    reach.spraying = sees;
    // Caught sight of again, the countdown starts afresh, as when the fire comes into reach anew.
    reach.fire->StopFire(sees);
}

bool FireExtinguisher::Sees(const BoxCollider& zone, const Fire& fire) const
{
    // From the hand that holds the can, a solid part of him that stays out of what it meets, where the can and the
    // middle of its reach are carried into a wall that he is pressed against. A cast does not see a collider that it
    // starts in, so each place is looked for both ways, from the hand and from the flames.
    const Vec3 can = object().parent() ? object().parent()->position() : object().position();
    const Vec3 half = zone.size() * (0.5f - kInset);
    for (const float x : {-half.x, 0.0f, half.x})
        for (const float y : {-half.y, 0.0f, half.y}) {
            const Vec3 flames = zone.object().TransformPoint(zone.center() + Vec3(x, y, 0));
            if (ClearLine(can, flames, fire) && ClearLine(flames, can, fire))
                return true;
        }
    return false;
}

}
