#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class AudioSource;
inline namespace Vorlan {
inline namespace AudioSystem {
class AudioAsset;
}
}
}

namespace bonko::SquidGame {

/// One named sound of the mode.
struct Sounds {
    std::string name;
    float volume = 1;
    std::shared_ptr<AudioAsset> clip;
    float pitch = 1;
    /// Made for it when the player is created.
    Ref<AudioSource> audio;
};

/// Plays the mode's sounds by name. The first one made outlives every scene; any later one destroys itself.
class SoundManager : public Component {
public:
    /// False until the first scene of the mode has made one.
    static Ref<SoundManager> instance();

    std::vector<Sounds> sounds;

    /// From the start. "collect_cube" rises in pitch while it is played again within about a second.
    void Play(std::string_view name);
    void stop(std::string_view name);
    void sPlay(std::string_view name, float pitch);

private:
    static constexpr std::string_view kStreakSound = "collect_cube";
    static constexpr float kStreakSeconds = 1;
    static constexpr float kStreakPitchStep = 0.01f;

    void OnCreate() override;
    void OnUpdate() override;
    Sounds* Find(std::string_view name);

    float timer = 0;
    bool still_pitch = false;
};

}
