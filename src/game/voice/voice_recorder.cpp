/*
 * Captures the microphone into a ring of samples, marks a stretch of it and plays that stretch
 * back louder. A derived loop calls BeginListening, BeginRecording, TrackLoudness on each update,
 * one of the two cuts, EndCapture and then PlayRecording. The steps share audioClip and sample
 * positions in it, which may wrap past its end.
 */
#include "game/voice/voice_recorder.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "game/voice/sample_ring.h"

namespace bonko::inline VoiceParodySystem {
namespace {

/// The ring is this much longer than the longest recording, which leaves room for its lead-in and tail.
constexpr int kSpareSeconds = 2;

}

void VoiceRecorder::OnFirstFrame()
{
    if (autoTurnOnAtStart)
        TurnOn();
}

void VoiceRecorder::ReportNoMicrophone()
{
    Log::Warning("Cannot turn on because has not microphone");
}

void VoiceRecorder::ReportAlreadyOn()
{
    Log::Error("Can't turn on because it's already on");
}

float VoiceRecorder::SecondsSince(float time)
{
    return Time::unscaledTime() - time;
}

void VoiceRecorder::PreparePlaybackSource()
{
    audioSourcePlayback->playOnEnable = false;
    // The stretch may wrap: in a ring of 7 s it can start at 6 s and end at 2 s, and without
    // looping the sound would stop at 7 s. The source therefore does not end by itself;
    // BeginListening stops it.
    audioSourcePlayback->SetLoop(true);
    audioSourcePlayback->Stop();
}

void VoiceRecorder::ClearPlaybackSource()
{
    audioSourcePlayback->Stop();
    audioSourcePlayback->SetClip(nullptr);
}

void VoiceRecorder::BeginListening(const std::string& preferredDevice)
{
    currentState = VoiceParodyState::ListenLoud;
    ClearPlaybackSource();
    timeStartListenLoud = Time::unscaledTime();

    const std::vector<std::string> devices = Microphone::Devices();
    if (devices.empty())
        return;
    const std::string& device = std::ranges::count(devices, preferredDevice) > 0 ? preferredDevice : devices.front();
    audioClip = Microphone::Start(device, maxRecordLengthSec + kSpareSeconds);
    // The name doubles as the sign of a running capture. If Start gives no clip after an
    // EndCapture, it stays unset and IsMicrophoneWorking is false.
    if (audioClip)
        currentRecordingDeviceName = device;
}

bool VoiceRecorder::IsMicrophoneWorking() const
{
    return currentRecordingDeviceName && Microphone::IsCapturing();
}

bool VoiceRecorder::IsLoud() const
{
    // Check IsMicrophoneWorking first: audioClip is null when Start has failed.
    return IsLoudBefore(*audioClip, Microphone::Position(), loudnessThreshold);
}

void VoiceRecorder::EndCapture()
{
    // Clears the name as it tests it, so a second call, such as from OnDestroy after a turn-off,
    // does nothing.
    if (std::exchange(currentRecordingDeviceName, std::nullopt))
        Microphone::End();
}

void VoiceRecorder::BeginRecording(int preRollSamples)
{
    currentState = VoiceParodyState::Recording;
    timeStartRecording = Time::unscaledTime();
    // At position 500 a pre-roll of 1024 gives -524, which has to be wrapped to the end of the
    // ring.
    sampleStartRecording = WrapSamplePosition(audioClip->sampleCount(), Microphone::Position() - preRollSamples);
    // Starting values, so that the quiet timer and the cut work even if no later frame is loud.
    lastTimeEnoughLoudness = timeStartRecording;
    lastSampleEnoughLoudness = sampleStartRecording;
}

void VoiceRecorder::TrackLoudness()
{
    if (!IsLoud())
        return;
    lastTimeEnoughLoudness = Time::unscaledTime();
    lastSampleEnoughLoudness = Microphone::Position();
}

bool VoiceRecorder::HasReachedMaxLength() const
{
    return SecondsSince(timeStartRecording) >= static_cast<float>(maxRecordLengthSec);
}

bool VoiceRecorder::HasBeenQuietTooLong() const
{
    return SecondsSince(lastTimeEnoughLoudness) > maxQuietTimeBreakRecording;
}

void VoiceRecorder::CutAtMaxLength()
{
    sampleEndRecording = Microphone::Position();
    Log::Info("Dừng record do hết thời gian");
}

void VoiceRecorder::CutAfterLastLoudness(int tailSamples)
{
    sampleEndRecording = WrapSamplePosition(audioClip->sampleCount(), lastSampleEnoughLoudness + tailSamples);
}

bool VoiceRecorder::IsTooShortToPlay() const
{
    return SecondsSince(timeStartRecording) < minPlaybackLength;
}

void VoiceRecorder::PlayRecording()
{
    // Boosts the ring's own samples, so call it once per recording: a second pass with a boost of
    // 2 would make it 4.
    Amplify(*audioClip, boostMicrophone);
    audioSourcePlayback->SetClip(audioClip);
    audioSourcePlayback->SetSamplePosition(sampleStartRecording);
    audioSourcePlayback->Play();
}

bool VoiceRecorder::IsPlaybackComplete() const
{
    // A source that was switched off meanwhile will never get there.
    return !audioSourcePlayback->isPlaying() ||
           HasPlayedThrough(sampleStartRecording, sampleEndRecording, audioSourcePlayback->samplePosition());
}

}
