#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "ui/audio/audio_asset.h"

namespace bonko {

/// Counts how many times a sound starts on any source of the scenes, looked at once a frame through `Sample`.
class SoundStarts {
public:
    explicit SoundStarts(std::string_view path) : clip(LoadSound(path)->AudioClip()) {}

    void Sample()
    {
        std::map<const AudioSource*, float> now;
        for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Search::IncludeInactive)) {
            if (source->clip() != clip || !source->isPlaying())
                continue;
            const float at = now[source.get()] = source->time();
            const auto before = playing.find(source.get());
            if (before == playing.end() || before->second > at)
                ++count;
        }
        playing = std::move(now);
    }

    int count = 0;

private:
    std::shared_ptr<AudioClip> clip;
    std::map<const AudioSource*, float> playing;
};

}
