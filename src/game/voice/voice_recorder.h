#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace bonko {
class AudioClip;
class AudioSource;
}

namespace bonko::inline VoiceParodySystem {

enum class VoiceParodyState { Off, ListenLoud, Recording, Playback };

/// The steps of listening, recording and playing back; a derived loop decides when to take them.
/// All times are unscaled seconds.
class VoiceRecorder : public Component {
public:
    /// Must not be a pooled source: those count as other sounds.
    Ref<AudioSource> audioSourcePlayback;
    bool autoTurnOnAtStart = true;
    int maxRecordLengthSec = 5;
    float boostMicrophone = 2;
    /// The mean absolute sample level above which it is loud.
    float loudnessThreshold = 0.015f;
    float maxQuietTimeBreakRecording = 2;
    float minPlaybackLength = 0.25f;

    VoiceParodyState CurrentState() const { return currentState; }
    /// None while nothing is being captured.
    const std::optional<std::string>& CurrentRecordingDeviceName() const { return currentRecordingDeviceName; }

    virtual void TurnOn() = 0;

protected:
    static void ReportNoMicrophone();
    static void ReportAlreadyOn();
    static float SecondsSince(float time);

    void PreparePlaybackSource();
    void ClearPlaybackSource();

    /// Enters `ListenLoud` with a new capture: on the preferred device if it is there, else on the first.
    void BeginListening(const std::string& preferredDevice = {});
    bool IsMicrophoneWorking() const;
    bool IsLoud() const;
    void EndCapture();

    /// Enters `Recording`, which starts that many samples in the past.
    void BeginRecording(int preRollSamples);
    void TrackLoudness();
    bool HasReachedMaxLength() const;
    bool HasBeenQuietTooLong() const;
    void CutAtMaxLength();
    void CutAfterLastLoudness(int tailSamples);

    bool IsTooShortToPlay() const;
    void PlayRecording();
    bool IsPlaybackComplete() const;

    VoiceParodyState currentState = VoiceParodyState::Off;
    float timeStartListenLoud = 0;
    int sampleStartRecording = 0;
    int sampleEndRecording = 0;

private:
    void OnFirstFrame() override;
    void OnDestroy() override { EndCapture(); }

    std::optional<std::string> currentRecordingDeviceName;
    /// The ring that the microphone writes into.
    std::shared_ptr<AudioClip> audioClip;
    float timeStartRecording = 0;
    float lastTimeEnoughLoudness = 0;
    int lastSampleEnoughLoudness = 0;
};

}
