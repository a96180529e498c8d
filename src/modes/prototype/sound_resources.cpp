/*
 * Loads a sound by its resource name, keeps it in clip and plays it on the object's audio source,
 * adding one if needed.
 */
#include "modes/prototype/sound_resources.h"

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"

namespace bonko::prototype {

void soundResources::play(std::string_view name)
{
    clip = Resources::Load<AudioAsset>(name);
    if (!clip) {
        // The prototype's terse error, without the name.
        Log::Error("1");
        return;
    }
    PlayOnAudioSource(clip, object().GetOrAdd<AudioSource>());
}

}
