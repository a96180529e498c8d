/*
 * Turns sound names into calls on audio sources. Creation gives each entry of the list its own
 * source, and the playing and stopping methods look the entry up through Find, doing nothing for a
 * name without one. Play and OnUpdate share the timer and the flag behind the rising pitch of the
 * streak sound.
 */
#include "modes/green_red_light/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_manager.h"
#include "ui/persistent_singleton.h"

namespace bonko::SquidGame {

Ref<SoundManager> SoundManager::instance()
{
    return PersistentSingleton<SoundManager>::instance();
}

void SoundManager::OnCreate()
{
    // A later duplicate leaves here, before it makes any sources.
    if (!PersistentSingleton<SoundManager>::Claim(*this))
        return;
    for (Sounds& sound : sounds) {
        auto& source = object().Add<AudioSource>();
        if (sound.clip) {
            source.SetClip(sound.clip->audioClip);
            source.SetMixerGroup(AudioManager::GetAudioMixerGroup(*sound.clip));
        }
        source.SetVolume(sound.volume);
        source.SetPitch(sound.pitch);
        sound.audio = source;
    }
}

Sounds* SoundManager::Find(std::string_view name)
{
    const auto found = std::ranges::find(sounds, name, &Sounds::name);
    return found == sounds.end() || !found->audio ? nullptr : &*found;
}

void SoundManager::Play(std::string_view name)
{
    Sounds* sound = Find(name);
    if (!sound)
        return;
    // The first play of a streak sets the pitch to 1, the next ones give 1.01, 1.02 and so on;
    // each repeat restarts the time window.
    if (name == kStreakSound) {
        if (!still_pitch) {
            sound->audio->SetPitch(1);
            still_pitch = true;
        } else {
            timer = 0;
            sound->audio->SetPitch(sound->audio->pitch() + kStreakPitchStep);
        }
    }
    sound->audio->Stop();
    sound->audio->Play();
}

void SoundManager::stop(std::string_view name)
{
    if (Sounds* sound = Find(name))
        sound->audio->Stop();
}

void SoundManager::sPlay(std::string_view name, float pitch)
{
    if (Sounds* sound = Find(name)) {
        // The pitch stays on the source after this sound ends.
        sound->audio->SetPitch(pitch);
        sound->audio->Play();
    }
}

void SoundManager::OnUpdate()
{
    if (still_pitch && timer <= kStreakSeconds) {
        timer += Time::deltaTime();
    } else {
        timer = 0;
        still_pitch = false;
    }
}

}
