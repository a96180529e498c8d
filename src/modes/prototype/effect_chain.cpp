/*
 * Drives timed effects, recolouring and removal from per-frame updates. The chain and the removal
 * each add up frame time in their own timer.
 */
#include "modes/prototype/effect_chain.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"

namespace bonko::prototype {

void instantiateEffectCaller::OnUpdate()
{
    timer += Time::deltaTime();
    for (Entry& entry : chainEffectList) {
        // The flag limits an entry to one play per pass, since its time stays reached until the
        // timer resets.
        if (entry.isPlayed || entry.activateTimer > timer)
            continue;
        entry.isPlayed = true;
        fired = true;
        if (entry.Effect && entry.effectLocator)
            Instantiate(entry.Effect,
                        {.position = entry.effectLocator->position(), .rotation = entry.effectLocator->rotation()});
    }
    // Checked after the entries, so one due exactly at `timeLimit` still plays before the chain
    // starts over.
    if (timer < timeLimit)
        return;
    fired = false;
    for (Entry& entry : chainEffectList)
        entry.isPlayed = false;
    timer = 0;
}

void particleColorChanger::OnUpdate()
{
    if (!applyChanges && !Keep_applyChanges)
        return;
    for (const Entry& entry : colorChangeList)
        for (const Ref<ParticleSystem>& system : entry.colored_ParticleSystem)
            if (system)
                system->effect.colorOverLife = entry.Gradient_custom;
    // A single request is used up here, while Keep_applyChanges repeats the work every frame.
    applyChanges = false;
}

void destroyMe::OnUpdate()
{
    timer += Time::deltaTime();
    if (timer >= deathtimer)
        Destroy(object());
}

}
