#pragma once

#include "ui/audio/audio_asset.h"

namespace bonko::inline BonkoRoomSystem {

/// A pooled sound that loops for as long as it is wanted.
class LoopingSound {
public:
    /// Does nothing while it is playing.
    void Start(const std::shared_ptr<AudioAsset>& sound)
    {
        if (!controller && (controller = Play(sound)))
            controller->SetLoop(true);
    }

    void Stop()
    {
        if (const Ref<AudioSourceController> playing = std::exchange(controller, nullptr))
            playing->Stop();
    }

private:
    Ref<AudioSourceController> controller;
};

}
