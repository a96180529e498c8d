#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class AudioClip;
class AudioSource;
}

namespace bonko::LazyJump {

/// The level's one sound player: a new sound cuts the one that is playing.
class AudioManager : public Component {
public:
    /// The scene's player, while there is one.
    static Ref<AudioManager> Instance();

    /// Looked up by the clip's name.
    std::vector<std::shared_ptr<AudioClip>> audioClips;
    Ref<AudioSource> audioSource;

    /// Plays the first clip of that name from its start; a name that matches none leaves the source silent.
    void Play(std::string_view name);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// `AudioManager::Instance()->Play(name)`, when there is a player.
void PlaySound(std::string_view name);

}
