#pragma once

#include "framework/fsm/fsm_graph.h"
#include "game/voice/voice_recorder.h"

namespace bonko::inline VoiceParodySystem {

/// Listens until the player speaks up, records until a pause or a time limit, plays that back louder, and listens
/// again. Any other sound of the game drops a recording and holds listening off.
class VoiceParody : public VoiceRecorder {
public:
    /// The device to use when it is there.
    std::string specialMicrophoneDeviceName;

    bool IsRunning() const { return currentState != VoiceParodyState::Off; }
    bool WantTurnOff() const { return wantTurnOff; }

    /// Starts listening, or takes back a pending turn-off. With no microphone it logs a warning and stays off.
    void TurnOn() override;
    /// At once while listening; otherwise once what is being recorded has been played back.
    void TurnOff();
    /// Harmless when it is off.
    void TurnOffImmediate();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void EnterTurnOn();
    void EnterListenLoud();
    void UpdateListenLoud();
    void UpdateRecording();
    void EnterPlayback();
    void UpdatePlayback();
    void LeavePlayback();
    void EnterTurnOff();
    /// Turns off, and gives false, when the microphone has failed or gone.
    bool CheckMicrophone();

    FsmGraph mainGraph;
    bool wantTurnOff = false;
    float timeEndPlayback = 0;
    float lastTimeAnyAudioPlaying = -999;
};

}
