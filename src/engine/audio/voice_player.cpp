#include "engine/audio/voice_player.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

/// A clip started again this soon after a playing of it only doubles that playing, in phase, which can overload the
/// mix: six guns firing the same shot in one frame sound once.
constexpr double kInPhaseSeconds = 0.03;

/// Whether the first playing sounds for the second, which doubles it: to its end, but not once stopped, paused or
/// turned down below it.
bool Covers(const Voice& first, const Voice& second)
{
    return first.state != Voice::State::Stopped && !first.controls->paused && first.gain() >= second.gain();
}

}

VoicePlayer::VoicePlayer()
{
    // No frames run while the application is paused, so the output has to be told now.
    Application::onPause().Add(Owner(static_cast<Entity&>(*this)), [this](bool) {
        wasPaused = true;
        UpdateOutput();
    });
}

VoicePlayer::~VoicePlayer()
{
    CloseOutput();
}

void VoicePlayer::Add(std::shared_ptr<Voice> voice)
{
    voices.push_back({std::move(voice)});
}

void VoicePlayer::ChangeHolds(int change)
{
    holds += change;
}

bool VoicePlayer::OpenDevice()
{
    CloseOutput();
    output = AudioOutput::OpenDevice();
    return output != nullptr;
}

void VoicePlayer::StartRecording(const std::filesystem::path& file)
{
    CloseOutput();
    output = AudioOutput::OpenLoopback();
    if (!output || !recording.emplace(file, kOutputSampleRate, 1).good()) {
        recording.reset();
        output.reset();
        throw std::runtime_error("Cannot record sound to " + file.string());
    }
}

void VoicePlayer::CloseOutput()
{
    if (recording && !recording->Finish())
        Log::Error("The sound recording could not be written in full");
    recording.reset();
    output.reset();
    for (Sounding& sounding : voices)
        sounding.channel = 0;
}

void VoicePlayer::Advance()
{
    if (std::exchange(wasPaused, false) || Application::paused())
        return;
    const double seconds = Time::unscaledDeltaTime();
    if (recording) {
        std::vector<float> mix(recordingClock.Advance(seconds));
        output->Render(mix);
        recording->Append(mix);
    }
    if (holds == 0) {
        for (const Sounding& sounding : voices)
            sounding.voice->Advance(seconds);
    }
}

void VoicePlayer::UpdateOutput()
{
    if (output) {
        output->Tidy();
        for (Sounding& sounding : voices)
            UpdateChannel(sounding);
    }
    std::erase_if(voices, [](const Sounding& sounding) { return sounding.voice->state != Voice::State::Playing; });
}

void VoicePlayer::UpdateChannel(Sounding& sounding)
{
    const Voice& voice = *sounding.voice;
    const AudioOutput::Settings settings{voice.gain(), voice.controls->pitch, voice.loops()};
    const bool resting = voice.controls->paused || holds > 0 || Application::paused();

    if (voice.state == Voice::State::Finished)
        output->LetFinish(sounding.channel);
    else if (voice.state == Voice::State::Stopped || resting)
        output->Stop(std::exchange(sounding.channel, 0));
    else if (sounding.channel)
        output->Adjust(sounding.channel, settings);
    else if (!Doubles(sounding))
        sounding.channel = output->Start(voice.clip, static_cast<int>(voice.position), settings);
}

bool VoicePlayer::Doubles(Sounding& sounding) const
{
    const Voice& voice = *sounding.voice;
    if (!sounding.doubled) {
        const double inPhaseFrames = kInPhaseSeconds * voice.clip->frequency();
        const auto first = std::ranges::find_if(voices, [&](const Sounding& playing) {
            return playing.channel && playing.voice->clip == voice.clip &&
                   std::abs(playing.voice->position - voice.position) < inPhaseFrames && Covers(*playing.voice, voice);
        });
        if (first != voices.end())
            sounding.doubled = first->voice;
    }
    if (sounding.doubled && !Covers(*sounding.doubled, voice))
        sounding.doubled.reset();
    return sounding.doubled != nullptr;
}

}
