#pragma once

#include <memory>

namespace bonko {

class AudioClip;
struct AudioMixerGroup;

/// The knobs of a source, which its voices follow as they are turned.
struct VoiceControls {
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool paused = false;
    std::shared_ptr<AudioMixerGroup> group;
};

/// One playing of a clip. Its position follows the game's clock and the output follows it, never the other way round,
/// so the game behaves the same with a sound card, without one, and while it is recorded.
struct Voice {
    enum class State { Playing, Finished, Stopped };

    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const VoiceControls> controls;
    /// In frames of the clip.
    double position = 0;
    /// Scales the source's volume.
    float level = 1;
    /// Never loops.
    bool oneShot = false;
    State state = State::Playing;

    bool loops() const { return controls->loop && !oneShot; }
    float gain() const;
    void Advance(double seconds);
};

}
