#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/core/component.h"

namespace bonko {

/// Plays one clip, and any number of one-shots over it. Sound is flat: where the object stands makes no difference.
/// Everything stops when the source is disabled, and a disabled source starts nothing.
class AudioSource : public Component {
public:
    /// Starts its clip, if it has one, whenever it is enabled.
    bool playOnEnable = false;

    const std::shared_ptr<AudioClip>& clip() const { return currentClip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return controls->loop; }
    void SetLoop(bool loop) { controls->loop = loop; }
    float volume() const { return controls->volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return controls->pitch; }
    /// A factor on the speed, clamped to 0..4.
    void SetPitch(float pitch);
    bool mute() const { return controls->mute; }
    void SetMute(bool mute) { controls->mute = mute; }
    const std::shared_ptr<AudioMixerGroup>& mixerGroup() const { return controls->group; }
    /// None goes straight to the output.
    void SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) { controls->group = std::move(group); }

    /// Starts the clip: from where it was paused or placed, and otherwise from its beginning.
    void Play();
    /// Plays a clip once, over whatever else this source is playing. None is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// These three reach the one-shots too.
    void Stop();
    void Pause();
    void UnPause() { controls->paused = false; }

    /// True from the call to play until the clip and every one-shot have ended; false while paused.
    bool isPlaying() const;
    /// The place in the clip, in frames; 0 once it has ended or was stopped.
    int samplePosition() const;
    /// Jumps there, or sets where the next `Play` starts. Clamped to the clip.
    void SetSamplePosition(int frame);
    /// The same place in seconds.
    float time() const;
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<Voice> StartVoice(Voice voice) const;
    void StartClip(int frame);
    void StopClip();

    std::shared_ptr<AudioClip> currentClip;
    std::shared_ptr<VoiceControls> controls = std::make_shared<VoiceControls>();
    std::shared_ptr<Voice> clipVoice;
    std::vector<std::shared_ptr<Voice>> oneShots;
    int startFrame = 0;
};

}
