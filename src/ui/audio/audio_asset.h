#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/audio/audio_source_controller.h"

namespace bonko {
struct AssetFile;
}

namespace bonko::inline Vorlan::inline AudioSystem {

/// A sound of the game: a clip, and the group whose volume channel it is heard on.
class AudioAsset {
public:
    /// Every recipe is one. Its "group" field names the group; see docs/sounds.md.
    static constexpr std::string_view kExtension = ".sound.json";
    static std::shared_ptr<AudioAsset> Load(const AssetFile& file);
    /// So that its clip can go too: a clip that is still playing is held by what plays it.
    static constexpr bool kLetGoWhenUnused = true;

    std::int64_t audioGroupId = -1;
    std::shared_ptr<bonko::AudioClip> audioClip;

    std::int64_t AudioGroupId() const { return audioGroupId; }
    const std::shared_ptr<bonko::AudioClip>& AudioClip() const { return audioClip; }
    void SetAudioClip(std::shared_ptr<bonko::AudioClip> clip) { audioClip = std::move(clip); }
    /// In seconds; 0 without a clip.
    float Length() const;
};

/// The sound at a path such as "sounds/ui/click". A missing or broken one logs an error and is none.
std::shared_ptr<AudioAsset> LoadSound(std::string_view path);

inline namespace AudioAssetExtension {

/// Plays it once on a pooled source. To loop it, keep the controller, `SetLoop(true)`, and `Stop` it later.
/// A missing asset or clip logs an error and gives none.
Ref<AudioSourceController> Play(const std::shared_ptr<AudioAsset>& audioAsset);
/// `Play` for a sound that a scene may leave out: none plays nothing and logs nothing.
void PlayIfSet(const std::shared_ptr<AudioAsset>& audioAsset);
/// Plays it on a source of the caller's, in place of whatever that was playing.
void PlayOnAudioSource(const std::shared_ptr<AudioAsset>& audioAsset, bonko::AudioSource& audioSource);

}

/// `Play(LoadSound(path))`.
Ref<AudioSourceController> PlaySound(std::string_view path);

}
