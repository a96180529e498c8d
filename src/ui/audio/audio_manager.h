#pragma once

#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_database.h"
#include "ui/audio/volume_type.h"

namespace bonko::inline Vorlan::inline AudioSystem {

/// Plays sounds through the pool and sets the volume channels. The first one made outlives scene loads; when no
/// scene has placed one, the first call that needs it makes it.
class AudioManager : public Component {
public:
    /// Levels above 0 run from `minDb` to `maxDb`; level 0 is `zeroDb`.
    static constexpr float minDb = -30;
    static constexpr float maxDb = 0;
    static constexpr float zeroDb = -80;

    AudioManager();

    /// The game's main ones unless replaced.
    std::shared_ptr<AudioSystem::AudioDatabase> audioDatabase;
    std::shared_ptr<AudioMixer> audioMixer;

    static AudioManager& Instance();
    AudioSystem::AudioDatabase& AudioDatabase() const { return *audioDatabase; }

    /// A missing asset or clip logs an error and plays nothing.
    static Ref<AudioSourceController> Play(const std::shared_ptr<AudioAsset>& audioAsset);
    static void PlayOnAudioSource(AudioSource& audioSource, const std::shared_ptr<AudioAsset>& audioAsset);

    /// An unknown group logs an error and gives none.
    static const AudioGroup* GetAudioGroup(std::int64_t audioGroupId);
    static const AudioGroup* GetAudioGroup(const AudioAsset& asset) { return GetAudioGroup(asset.audioGroupId); }
    static std::shared_ptr<AudioMixerGroup> GetAudioMixerGroup(std::int64_t audioGroupId);
    static std::shared_ptr<AudioMixerGroup> GetAudioMixerGroup(const AudioAsset& asset);

    /// Levels are 0..1, and live in the mixer.
    static void SetVolume(VolumeType type, float volume);
    static void SetVolume(std::string_view volumeName, float volume);
    static void SetVolumeAndSave(VolumeType type, float volume);
    static float GetVolume(VolumeType type);
    /// An unknown parameter logs an error and reads 1.
    static float GetVolume(std::string_view volumeName);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Applies the saved levels at the end of its first frame. The first scene has one.
class AutoLoadVolumeSaved : public Component {
private:
    void OnFirstFrame() override;
};

}
