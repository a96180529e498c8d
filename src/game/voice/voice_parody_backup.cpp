/*
 * Runs a simple voice loop on the steps of VoiceRecorder: it waits for a loud moment, records
 * until quiet or the length limit, plays the result and listens again. OnUpdate picks the step by
 * currentState, but isTurnOn decides whether it runs at all. EnterPlayback ends the capture, and
 * BeginListening starts the next one.
 */
#include "game/voice/voice_parody_backup.h"

#include "base/log.h"
#include "engine/audio/microphone.h"

namespace bonko::inline VoiceParodySystem {
namespace {

constexpr float kSettleSeconds = 0.1f;

}

VoiceParody_Backup::VoiceParody_Backup()
{
    loudnessThreshold = 0.02f;
    maxQuietTimeBreakRecording = 2.5f;
}

void VoiceParody_Backup::OnCreate()
{
    // Set before anything listens: OnUpdate ignores the state until TurnOn has set isTurnOn.
    currentState = VoiceParodyState::ListenLoud;
    PreparePlaybackSource();
}

void VoiceParody_Backup::TurnOn()
{
    if (isTurnOn) {
        ReportAlreadyOn();
    } else if (Microphone::Devices().empty()) {
        ReportNoMicrophone();
    } else {
        isTurnOn = true;
        BeginListening();
    }
}

void VoiceParody_Backup::TurnOff()
{
    isTurnOn = false;
    EndCapture();
}

void VoiceParody_Backup::OnUpdate()
{
    if (!isTurnOn)
        return;
    // Playback is exempt because EnterPlayback has ended the capture, so this check would turn the
    // loop off in the middle of it.
    if (currentState != VoiceParodyState::Playback && !IsMicrophoneWorking()) {
        ReportNoMicrophone();
        TurnOff();
        return;
    }
    switch (currentState) {
    case VoiceParodyState::Off: break;
    case VoiceParodyState::ListenLoud: UpdateListenLoud(); break;
    case VoiceParodyState::Recording: UpdateRecording(); break;
    case VoiceParodyState::Playback:
        if (IsPlaybackComplete())
            BeginListening();
        break;
    }
}

void VoiceParody_Backup::UpdateListenLoud()
{
    if (SecondsSince(timeStartListenLoud) < kSettleSeconds || !IsLoud())
        return;
    Log::Info("Enough Loud");
    BeginRecording(sampleTolerance);
}

void VoiceParody_Backup::UpdateRecording()
{
    TrackLoudness();
    if (HasReachedMaxLength()) {
        CutAtMaxLength();
        EnterPlayback();
    } else if (HasBeenQuietTooLong()) {
        CutAfterLastLoudness(sampleTolerance);
        Log::Info("Dừng record do im lặng");
        EnterPlayback();
    }
}

void VoiceParody_Backup::EnterPlayback()
{
    // The cuts have read the microphone position by now. Ending the capture keeps new sound from
    // overwriting the samples about to be played.
    EndCapture();
    currentState = VoiceParodyState::Playback;
    if (IsTooShortToPlay()) {
        Log::Info("Not enough time to playback");
        BeginListening();
        return;
    }
    Log::Info("SampleStart: {0}  -  SampleEnd: {1}", sampleStartRecording, sampleEndRecording);
    PlayRecording();
}

}
