/*
 * Plays sounds on pooled or given sources and controls the volume channels of the game's mixer.
 * The static functions reach one persistent manager through Instance, which creates it when there
 * is none and which holds the database and the mixer. An asset is checked first, then its group id
 * is turned into a mixer group, and only then is a source set up and started. Volumes go to the
 * mixer in decibels and to the settings as given.
 */
#include "ui/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "ui/audio/audio_setting_di.h"
#include "ui/audio/audio_source_controller_pool.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline AudioSystem {
namespace {

using Singleton = PersistentSingleton<AudioManager>;

bool CheckPlayable(const std::shared_ptr<AudioAsset>& audioAsset)
{
    if (!audioAsset)
        Log::Error("Cannot play because audio asset is empty!");
    else if (!audioAsset->audioClip)
        Log::Error("Cannot play because audio clip is empty!");
    return audioAsset && audioAsset->audioClip;
}

Routine LoadVolumes()
{
    // The saved volumes are applied at the end of the frame, so they replace any set earlier in
    // it.
    co_await EndOfFrame{};
    for (const VolumeType type : {VolumeType::Music, VolumeType::SFX, VolumeType::UI})
        AudioManager::SetVolume(type, AudioSettingDI::GetVolume(type));
}

}

// The database and the mixer share one path and are told apart by their type.
AudioManager::AudioManager()
    : audioDatabase(AudioDatabase::Main()), audioMixer(Resources::Require<AudioMixer>(AudioDatabase::kMainPath))
{}

AudioManager& AudioManager::Instance()
{
    // Relies on OnCreate to claim the singleton, so that the next call finds this manager instead
    // of creating another.
    return Singleton::instance() ? *Singleton::instance() : Object::Create("AudioManager").Add<AudioManager>();
}

void AudioManager::OnCreate()
{
    Singleton::Claim(*this, "There is an AudioManager already");
}

void AudioManager::OnUpdate()
{
    AudioSourceControllerPool::TrimIfDue();
}

Ref<AudioSourceController> AudioManager::Play(const std::shared_ptr<AudioAsset>& audioAsset)
{
    if (!CheckPlayable(audioAsset))
        return nullptr;
    // Looked up before a controller is taken: the first lookup throws on duplicate ids, and would
    // otherwise leave a pooled controller taken but unused. An unknown id only logs an error, and
    // the sound goes on with no group.
    auto group = GetAudioMixerGroup(*audioAsset);
    AudioSourceController& controller = AudioSourceControllerPool::GetFromPool();
    controller.object().name = "[ASC] " + audioAsset->audioClip->name();
    // A pooled controller may still carry the clip and group of an earlier sound, so both are set
    // before it plays.
    controller.SetAudioClip(audioAsset->audioClip);
    controller.SetOutputAudioMixerGroup(std::move(group));
    controller.Play();
    return controller;
}

void AudioManager::PlayOnAudioSource(AudioSource& audioSource, const std::shared_ptr<AudioAsset>& audioAsset)
{
    if (!CheckPlayable(audioAsset))
        return;
    audioSource.Stop();
    audioSource.SetClip(audioAsset->audioClip);
    audioSource.SetMixerGroup(GetAudioMixerGroup(*audioAsset));
    audioSource.Play();
}

const AudioGroup* AudioManager::GetAudioGroup(std::int64_t audioGroupId)
{
    return Instance().audioDatabase->GetAudioGroup(audioGroupId);
}

std::shared_ptr<AudioMixerGroup> AudioManager::GetAudioMixerGroup(std::int64_t audioGroupId)
{
    return Instance().audioDatabase->GetAudioMixerGroup(audioGroupId);
}

std::shared_ptr<AudioMixerGroup> AudioManager::GetAudioMixerGroup(const AudioAsset& asset)
{
    return GetAudioMixerGroup(asset.audioGroupId);
}

void AudioManager::SetVolume(VolumeType type, float volume)
{
    SetVolume(VolumeTypeUtility::ToFloatFieldInAudioMixer(type), volume);
}

void AudioManager::SetVolume(std::string_view volumeName, float volume)
{
    // Volumes above 0 are spread evenly over the decibel range, so 0.5 lands halfway between minDb
    // and maxDb. Zero and below take zeroDb, a level of its own, instead of minDb.
    Instance().audioMixer->SetFloat(volumeName, volume > 0 ? Lerp(minDb, maxDb, volume) : zeroDb);
}

void AudioManager::SetVolumeAndSave(VolumeType type, float volume)
{
    SetVolume(type, volume);
    // Saves the volume as given, not as read back from the mixer, so the conversion to decibels
    // does not affect it.
    AudioSettingDI::SetVolume(type, volume);
}

float AudioManager::GetVolume(VolumeType type)
{
    return GetVolume(VolumeTypeUtility::ToFloatFieldInAudioMixer(type));
}

float AudioManager::GetVolume(std::string_view volumeName)
{
    const std::optional<float> decibels = Instance().audioMixer->GetFloat(volumeName);
    if (!decibels)
        Log::Error("Cannot getFloat audio mixer group with name: {}", volumeName);
    // Reverses the Lerp of SetVolume, so the level halfway between minDb and maxDb reads as 0.5. A
    // name unknown to the mixer reads as full volume, 1, after the error.
    return InverseLerp(minDb, maxDb, decibels.value_or(maxDb));
}

void AutoLoadVolumeSaved::OnFirstFrame()
{
    StartRoutine(LoadVolumes());
}

}
