#pragma once

#include "engine/audio/audio_source.h"

namespace bonko::inline Vorlan::inline AudioSystem {

/// Drives the source of a pooled object, and returns to the pool when its sound ends. Let go of it after `Stop`:
/// the next sound may be given the same one.
class AudioSourceController : public Component {
public:
    enum class State { Stop, Playing, Pausing };

    /// How many are enabled; above 0, some sound of the game is playing.
    static int totalController();

    Ref<bonko::AudioSource> audioSource;

    bonko::AudioSource& AudioSource() const { return *audioSource; }
    State state() const { return currentState; }
    bool InUse() const { return currentState != State::Stop; }

    const std::shared_ptr<bonko::AudioClip>& AudioClip() const { return audioSource->clip(); }
    void SetAudioClip(std::shared_ptr<bonko::AudioClip> clip) { audioSource->SetClip(std::move(clip)); }
    /// In seconds; 0 without a clip.
    float AudioClipLength() const;
    bool Loop() const { return audioSource->loop(); }
    void SetLoop(bool loop) { audioSource->SetLoop(loop); }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return audioSource->mixerGroup(); }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> to) { audioSource->SetMixerGroup(std::move(to)); }

    /// Does nothing while it is playing.
    void Play();
    void PlayFromStart();
    void Pause();
    void UnPause();
    /// Hands it back to the pool.
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    State currentState = State::Stop;
};

}
