/*
 * Drives the microphone by hand and shows both sources' times on a label. `ListenLoud` starts the
 * capture, `StartRecording` and `EndRecording` mark a stretch both in samples and in seconds, and
 * `Playback` starts a routine that plays the clip from the first mark and checks each frame for
 * the second. The marks are public fields, so they keep their values until they are set again.
 */
#include "game/voice/samples/test_microphone.h"

#include "base/composite_format.h"
#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/gui/label.h"
#include "game/voice/sample_ring.h"

namespace bonko::TestLinhTinh {
namespace {

constexpr int kCaptureSeconds = 5;

// Logs 1 for a stretch that runs straight on and 2 for one that wraps, or whose marks are equal.
// From 900 to 200, for example, it is complete at any position from 200 to 899.
template <class Position>
bool ReportIfComplete(Position start, Position end, Position position)
{
    const bool complete = HasPlayedThrough(start, end, position);
    if (complete)
        Log::Info("Playback Complete {}", start < end ? 1 : 2);
    return complete;
}

}

void TestMicrophone::OnFirstFrame()
{
    Log::Info("{}", kOutputSampleRate);
}

void TestMicrophone::OnUpdate()
{
    WriteLog(FormatComposite("Recording: {0:0.00}\nPlayback: {1:0.00}", audioSourceRecording->time(),
                             audioSourcePlayback->time()));
}

void TestMicrophone::ListenLoud()
{
    const std::vector<std::string> devices = Microphone::Devices();
    // `front` needs at least one device; with none listed, the configured name is passed on as it
    // is.
    const bool useDefault = microphoneDeviceName.empty() && !devices.empty();
    audioClip = Microphone::Start(useDefault ? devices.front() : microphoneDeviceName, kCaptureSeconds);
}

void TestMicrophone::StartRecording()
{
    sampleStartRecording = Microphone::Position();
    timeStartRecording = audioSourceRecording->time();
}

void TestMicrophone::EndRecording()
{
    // Both marks are taken before the source and the microphone stop, since stopping may reset
    // what they report.
    sampleEndRecording = Microphone::Position();
    timeEndRecording = audioSourceRecording->time();
    audioSourceRecording->Stop();
    Microphone::End();
}

RoutineHandle TestMicrophone::Playback()
{
    return StartRoutine(PlayMarkedStretch());
}

Routine TestMicrophone::PlayMarkedStretch()
{
    audioSourcePlayback->SetClip(audioClip);
    audioSourcePlayback->SetSamplePosition(sampleStartRecording);
    audioSourcePlayback->Play();
    while (!IsPlaybackComplete())
        co_await NextFrame{};
}

bool TestMicrophone::IsPlaybackComplete() const
{
    return ReportIfComplete(sampleStartRecording, sampleEndRecording, audioSourcePlayback->samplePosition());
}

// `PlayMarkedStretch` does not use this one; it waits on the sample positions.
bool TestMicrophone::IsPlaybackComplete_Time() const
{
    return ReportIfComplete(timeStartRecording, timeEndRecording, audioSourcePlayback->time());
}

void TestMicrophone::WriteLog(std::string_view text)
{
    textLog->SetText(text);
}

}
