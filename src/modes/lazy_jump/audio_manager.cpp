/*
 * Plays clips by name through one audio source. The first manager created is kept in global
 * storage, a later one destroys its own object, and PlaySound does nothing while none is stored.
 */
#include "modes/lazy_jump/audio_manager.h"

#include "base/global.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace bonko::LazyJump {
namespace {

struct Stored {
    Ref<AudioManager> instance;
};

}

Ref<AudioManager> AudioManager::Instance()
{
    return Global<Stored>().instance;
}

void AudioManager::OnCreate()
{
    Ref<AudioManager>& stored = Global<Stored>().instance;
    if (!stored || stored.get() == this)
        stored = this;
    else
        bonko::Destroy(Ref<Object>(object()));
}

void AudioManager::OnDestroy()
{
    Ref<AudioManager>& stored = Global<Stored>().instance;
    // A duplicate being destroyed must leave the kept manager in place.
    if (stored.get() == this)
        stored = {};
}

void AudioManager::Play(std::string_view name)
{
    std::shared_ptr<AudioClip> found;
    for (const auto& clip : audioClips)
        if (clip && clip->name() == name) {
            found = clip;
            break;
        }
    // An unknown name leaves found null, which takes the source's clip away and plays nothing.
    if (audioSource->clip() != found)
        audioSource->SetClip(found);
    if (found)
        audioSource->Play();
}

void PlaySound(std::string_view name)
{
    if (const Ref<AudioManager> player = AudioManager::Instance())
        player->Play(name);
}

}
