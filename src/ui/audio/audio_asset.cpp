/*
 * Builds sound assets from their recipe files and offers short ways to play them. Load joins a
 * clip with the id of a group, which the recipe gives by name and the audio database resolves.
 * Playing is handed to AudioManager, which checks the asset and routes it.
 */
#include "ui/audio/audio_asset.h"

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "ui/audio/audio_manager.h"

namespace bonko::inline Vorlan::inline AudioSystem {
namespace {

std::int64_t ReadGroupId(const AssetFile& file)
{
    const Json field = file.ReadJson()["group"];
    // Without a "group" field the folder decides: "sounds/ui/click" goes to UI, and a sound in any
    // other folder to SFX.
    const std::string name = field.Or(file.path.starts_with("sounds/ui/") ? "UI" : "SFX");
    for (const AudioGroup& group : AudioDatabase::Main()->GetIEnumerableAudioGroup()) {
        if (group.name == name)
            return group.id;
    }
    field.Fail("there is no such audio group");
}

}

std::shared_ptr<AudioAsset> AudioAsset::Load(const AssetFile& file)
{
    auto clip = Resources::Load<bonko::AudioClip>(file.path);
    // Without a clip there is no asset, and the group is not even looked up.
    return clip ? std::make_shared<AudioAsset>(ReadGroupId(file), std::move(clip)) : nullptr;
}

float AudioAsset::Length() const
{
    return audioClip ? audioClip->length() : 0;
}

std::shared_ptr<AudioAsset> LoadSound(std::string_view path)
{
    std::shared_ptr<AudioAsset> sound;
    // A failed load leaves the sound empty instead of throwing at whoever wanted to play it.
    Guarded([&] { sound = Resources::Require<AudioAsset>(path); });
    return sound;
}

Ref<AudioSourceController> AudioAssetExtension::Play(const std::shared_ptr<AudioAsset>& audioAsset)
{
    return AudioManager::Play(audioAsset);
}

void AudioAssetExtension::PlayIfSet(const std::shared_ptr<AudioAsset>& audioAsset)
{
    if (audioAsset)
        Play(audioAsset);
}

void AudioAssetExtension::PlayOnAudioSource(const std::shared_ptr<AudioAsset>& audioAsset, AudioSource& audioSource)
{
    AudioManager::PlayOnAudioSource(audioSource, audioAsset);
}

Ref<AudioSourceController> PlaySound(std::string_view path)
{
    const std::shared_ptr<AudioAsset> sound = LoadSound(path);
    // LoadSound has logged the failure already; passing none on to Play would log a second error.
    return sound ? Play(sound) : nullptr;
}

}
