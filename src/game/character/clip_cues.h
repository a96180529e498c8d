#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline Vorlan::inline AudioSystem {
class AudioAsset;
}

namespace bonko::inline CharacterSystem {

/// Plays a sound, an effect or both at the clip events of the animator on its object.
class ClipCues : public Component {
public:
    /// By the event's name.
    std::map<std::string, std::shared_ptr<AudioAsset>> sounds;
    std::map<std::string, Ref<ParticleSystem>> effects;

private:
    void OnCreate() override;
    void OnCue(const std::string& name);
};

}
