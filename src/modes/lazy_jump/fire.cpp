#include "modes/lazy_jump/fire.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/lazy_jump/goal.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {
namespace {

constexpr float kCountDelaySeconds = 1;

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
        fire->StopFire(true);
    }
}

void FireExtinguisher::OnTriggerExit(Collider& other)
{
    if (const Ref<Fire> fire = FireOf(other))
        fire->StopFire(false);
}

}
