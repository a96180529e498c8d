#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class AudioSource;
}

namespace bonko::prototype {

/// On a trigger around him: a weapon that comes in plays one of the sounds, at most one every so often.
class AudioManager_MXV : public Component, public ContactListener {
public:
    Ref<AudioSource> randomSound;
    std::vector<std::shared_ptr<AudioAsset>> audioSources;
    float timebtwsound = 0;
    /// Seconds between two sounds.
    float startTimebtwsound = 0.5f;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}
