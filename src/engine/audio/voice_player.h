#pragma once

#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/audio/sample_clock.h"
#include "engine/audio/voice.h"
#include "engine/audio/wav.h"
#include "engine/core/frame.h"

namespace bonko {

/// Moves every voice on with the frame and keeps the output in step with them. Private to this folder.
class VoicePlayer : Entity {
public:
    VoicePlayer();
    ~VoicePlayer();

    void Add(std::shared_ptr<Voice> voice);
    /// +1 holds all sound, -1 gives that hold back.
    void ChangeHolds(int change);

    bool OpenDevice();
    void StartRecording(const std::filesystem::path& file);
    void CloseOutput();

private:
    struct Sounding {
        std::shared_ptr<Voice> voice;
        AudioOutput::Channel channel = 0;
        /// The playing of the same clip that this one would only double, in phase; it sounds for both.
        std::shared_ptr<const Voice> doubled;
    };

    void Advance();
    /// Runs at the frame's end, so that a sound starts with whatever loop and volume it was given after `Play`.
    void UpdateOutput();
    void UpdateChannel(Sounding& sounding);
    /// Whether its clip is already sounding from about the same place, so that it would only double that playing and
    /// could overload the mix. It keeps its time without a channel, and takes one if that playing is stopped early.
    bool Doubles(Sounding& sounding) const;

    std::vector<Sounding> voices;
    int holds = 0;
    /// The first frame after a pause spans all of it, and nothing sounded meanwhile.
    bool wasPaused = false;
    std::unique_ptr<AudioOutput> output;
    std::optional<WavWriter> recording;
    SampleClock recordingClock;
    PhaseHook frameStart{Phase::Input, [this] { Advance(); }};
    PhaseHook frameEnd{Phase::Audio, [this] { UpdateOutput(); }};
};

}
