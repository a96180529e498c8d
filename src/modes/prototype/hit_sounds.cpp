/*
 * Plays a random hit sound when an object tagged as a weapon enters the trigger, then stays quiet
 * until a countdown that each frame shortens has run out.
 */
#include "modes/prototype/hit_sounds.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {

void AudioManager_MXV::OnFirstFrame()
{
    // Starts full, so with the default 0.5 nothing sounds in the first half second.
    timebtwsound = startTimebtwsound;
}

void AudioManager_MXV::OnUpdate()
{
    if (timebtwsound > 0)
        timebtwsound -= Time::deltaTime();
}

void AudioManager_MXV::OnTriggerEnter(Collider& other)
{
    if (other.object().tag != kWeaponTag || timebtwsound > 0 || audioSources.empty())
        return;
    Log::Info("sound fx");
    PlayOnAudioSource(Random().Pick(audioSources), *randomSound);
    timebtwsound = startTimebtwsound;
}

}
