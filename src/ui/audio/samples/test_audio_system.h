#pragma once

#include "ui/audio/audio_asset.h"

namespace bonko::inline Vorlan::inline AudioSystem {

/// A demo: key 0 plays a sound; keys 1, 2 and 3 set and save the three channels.
class TestAudioSystem : public Component {
public:
    std::shared_ptr<AudioAsset> importantClick;
    std::shared_ptr<AudioAsset> normalClick;
    float musicVolume = 1;
    float sfxVolume = 1;
    float uiVolume = 1;

private:
    void OnUpdate() override;
};

}
