/*
 * Listens for a loud voice, records it and plays it back, over and over, as a state machine.
 * `OnCreate` wires the states; their update handlers set the triggers that move it from listening
 * to recording to playback and round again. Another sound in the game sends a recording back to
 * listening. `wantTurnOff` holds a request to stop until the current round is over, and `turn_off`
 * then stops the graph until `TurnOn` starts it again.
 */
#include "game/voice/voice_parody.h"

#include "base/log.h"
#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "framework/fsm/action_state.h"
#include "framework/fsm/fsm_center.h"
#include "game/voice/sample_ring.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko::inline VoiceParodySystem {
namespace {

/// How long it stays deaf after starting to listen and after any sound, so that it never answers the game's own echo.
constexpr float kSettleSeconds = 0.5f;
// Lets a recording take in the onset of the voice, which came before the level was found loud.
constexpr float kPreRollSeconds = 0.1f;
constexpr float kTailSeconds = 0.5f;

bool IsAnyAudioPlaying()
{
    return AudioSourceController::totalController() > 0;
}

}

void VoiceParody::OnCreate()
{
    FsmCenter::RegisterFsmGraph(*this, mainGraph, true);

    mainGraph.AddNormalState<ActionState>("listen_loud")
        ->RegisterOnStateEnter([this] { EnterListenLoud(); })
        .RegisterOnStateUpdate([this] { UpdateListenLoud(); });
    // `EndCapture` hangs on the exit, so it serves all three transitions out of this state.
    mainGraph.AddNormalState<ActionState>("recording")
        ->RegisterOnStateEnter([this] { BeginRecording(SecondsToSamples(kPreRollSeconds)); })
        .RegisterOnStateExit([this] { EndCapture(); })
        .RegisterOnStateUpdate([this] { UpdateRecording(); });
    mainGraph.AddNormalState<ActionState>("playback")
        ->RegisterOnStateEnter([this] { EnterPlayback(); })
        .RegisterOnStateUpdate([this] { UpdatePlayback(); });
    mainGraph.AddNormalState<ActionState>("turn_off")->RegisterOnStateEnter([this] { EnterTurnOff(); });
    mainGraph.AddNormalState<ActionState>("turn_on")->RegisterOnStateEnter([this] { EnterTurnOn(); });

    mainGraph.AddTransition("listen_loud", "enough_loud", "recording");
    mainGraph.AddTransition("recording", "reach_max_record_length", "playback");
    mainGraph.AddTransition("recording", "reach_max_quiet_time", "playback");
    mainGraph.AddTransition("recording", "any_audio_playing", "listen_loud");
    mainGraph.AddTransition("playback", "finished", "listen_loud");
    mainGraph.AddTransition("playback", "want_turn_off", "turn_off");
    mainGraph.AddTransition("turn_on", "finished", "listen_loud");
    mainGraph.SetEntryState("turn_on");
}

void VoiceParody::OnUpdate()
{
    // Runs in every state, so a sound that ended just before listening began still counts.
    // Unscaled time keeps the wait the same when the game slows down.
    if (IsAnyAudioPlaying())
        lastTimeAnyAudioPlaying = Time::unscaledTime();
}

void VoiceParody::TurnOn()
{
    if (IsRunning()) {
        // Turning on while a turn-off is pending merely cancels it; only without one is there
        // something to report.
        if (!std::exchange(wantTurnOff, false))
            ReportAlreadyOn();
    } else if (Microphone::Devices().empty()) {
        ReportNoMicrophone();
    } else {
        // `TurnOff` sets this even when the graph is not running, and a stale request would end
        // the new run after its first playback.
        wantTurnOff = false;
        mainGraph.StartGraph();
    }
}

void VoiceParody::TurnOff()
{
    // Listening can be cut short at once. A recording or playback is allowed to finish first.
    if (currentState == VoiceParodyState::ListenLoud)
        TurnOffImmediate();
    else
        wantTurnOff = true;
}

void VoiceParody::TurnOffImmediate()
{
    mainGraph.Transition("turn_off");
}

void VoiceParody::EnterTurnOn()
{
    PreparePlaybackSource();
    mainGraph.SetTriggerFinished();
}

void VoiceParody::EnterListenLoud()
{
    BeginListening(specialMicrophoneDeviceName);
    CheckMicrophone();
}

void VoiceParody::UpdateListenLoud()
{
    // The latest of the three counts: with listening begun at 10, playback ended at 9.9 and a
    // sound last heard at 10.3, it reacts from 10.8 on.
    const float lastDisturbance = std::max({timeStartListenLoud, timeEndPlayback, lastTimeAnyAudioPlaying});
    if (CheckMicrophone() && SecondsSince(lastDisturbance) >= kSettleSeconds && IsLoud())
        mainGraph.SetTrigger("enough_loud");
}

void VoiceParody::UpdateRecording()
{
    // A failed check has already moved the graph to `turn_off`, so no further trigger may be set.
    if (!CheckMicrophone())
        return;
    if (IsAnyAudioPlaying()) {
        // No playback will follow, and that is what a pending turn-off was waiting for.
        if (wantTurnOff)
            TurnOffImmediate();
        else
            mainGraph.SetTrigger("any_audio_playing");
        return;
    }

    TrackLoudness();
    // Tested before the quiet time, so the length limit wins when both are reached in the same
    // update.
    if (HasReachedMaxLength()) {
        CutAtMaxLength();
        mainGraph.SetTrigger("reach_max_record_length");
    } else if (HasBeenQuietTooLong()) {
        CutAfterLastLoudness(SecondsToSamples(kTailSeconds));
        Log::Info("Dừng record do im lặng lâu");
        mainGraph.SetTrigger("reach_max_quiet_time");
    }
}

void VoiceParody::EnterPlayback()
{
    currentState = VoiceParodyState::Playback;
    // With nothing played, `timeEndPlayback` keeps its old value, and the settling time counts
    // from the new start of listening.
    if (IsTooShortToPlay()) {
        LeavePlayback();
        Log::Info("Not enough time to playback");
    } else {
        PlayRecording();
    }
}

void VoiceParody::UpdatePlayback()
{
    if (!IsPlaybackComplete())
        return;
    // Stamped before leaving, because `UpdateListenLoud` measures the settling time from it.
    timeEndPlayback = Time::unscaledTime();
    LeavePlayback();
}

void VoiceParody::LeavePlayback()
{
    mainGraph.SetTrigger(wantTurnOff ? "want_turn_off" : "finished");
}

void VoiceParody::EnterTurnOff()
{
    currentState = VoiceParodyState::Off;
    wantTurnOff = false;
    // Listening has no exit handler, so its capture ends here. After a recording this can follow
    // the exit's own call, so `EndCapture` has to bear being called twice.
    EndCapture();
    ClearPlaybackSource();
    mainGraph.StopGraph();
}

bool VoiceParody::CheckMicrophone()
{
    if (IsMicrophoneWorking())
        return true;
    ReportNoMicrophone();
    TurnOffImmediate();
    return false;
}

}
