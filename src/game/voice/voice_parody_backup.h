#pragma once

#include "game/voice/voice_recorder.h"

namespace bonko::inline VoiceParodySystem {

/// The older, plainer loop, which no scene uses: it cuts its recordings tightly and ignores the game's other sounds.
class VoiceParody_Backup : public VoiceRecorder {
public:
    /// The samples kept before and after the loud stretch.
    static constexpr int sampleTolerance = 1024;

    VoiceParody_Backup();

    bool IsTurnOn() const { return isTurnOn; }
    void TurnOn() override;
    /// Ends the capture, but leaves the state and a playback as they are.
    void TurnOff();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateListenLoud();
    void UpdateRecording();
    void EnterPlayback();

    bool isTurnOn = false;
};

}
