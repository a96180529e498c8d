#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace bonko {
class AudioClip;
class AudioSource;
class Label;
}

namespace bonko::TestLinhTinh {

/// A bench for trying the microphone by hand: listen, mark a start and an end, and play that stretch back.
class TestMicrophone : public Component {
public:
    Ref<AudioSource> audioSourceRecording;
    Ref<AudioSource> audioSourcePlayback;
    /// Empty for the default device.
    std::string microphoneDeviceName;
    Ref<Label> textLog;

    std::shared_ptr<AudioClip> audioClip;
    int sampleStartRecording = 0;
    int sampleEndRecording = 0;
    float timeStartRecording = 0;
    float timeEndRecording = 0;

    void ListenLoud();
    void StartRecording();
    void EndRecording();
    /// Plays from the start mark; the handle runs until the end mark is reached.
    RoutineHandle Playback();
    bool IsPlaybackComplete() const;
    /// The same by the marks' times.
    bool IsPlaybackComplete_Time() const;
    void WriteLog(std::string_view text);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine PlayMarkedStretch();
};

}
