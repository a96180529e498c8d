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
        Log::Error("No sound {}", name);
        return;
    }
    PlayOnAudioSource(clip, object().GetOrAdd<AudioSource>());
}

}
