/*
 * Plays a clip and its one-shots by creating voices and handing them to the global `VoicePlayer`.
 * The source keeps a pointer to each voice, reads its state and position from there, and ends it
 * by marking it stopped. All its voices point to the same `controls`, so a change of volume, pitch
 * or pause is visible to those already started.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "base/global.h"
#include "base/math.h"
#include "engine/audio/voice_player.h"

namespace bonko {
namespace {

constexpr float kHighestPitch = 4;

bool IsLive(const std::shared_ptr<Voice>& voice)
{
    return voice && voice->state == Voice::State::Playing;
}

/// One that has finished keeps that state, which lets the sound card play out its last moments.
void Silence(const std::shared_ptr<Voice>& voice)
{
    if (IsLive(voice))
        voice->state = Voice::State::Stopped;
}

}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == currentClip)
        return;
    StopClip();
    currentClip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    controls->volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch)
{
    controls->pitch = Clamp(pitch, 0.0f, kHighestPitch);
}

void AudioSource::Play()
{
    // The pause is lifted in any case, but only a paused clip that is still live carries on.
    // Otherwise the clip starts anew, even if it was already playing.
    const bool resumes = std::exchange(controls->paused, false) && IsLive(clipVoice);
    if (!resumes && currentClip && activeAndEnabled())
        StartClip(startFrame);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !activeAndEnabled())
        return;
    // Drops the one-shots that have ended, so that the list does not grow with every call.
    std::erase_if(oneShots, std::not_fn(IsLive));
    oneShots.push_back(StartVoice({.clip = std::move(clip), .level = std::max(volumeScale, 0.0f), .oneShot = true}));
}

void AudioSource::Stop()
{
    StopClip();
    std::ranges::for_each(oneShots, Silence);
    oneShots.clear();
    controls->paused = false;
}

void AudioSource::Pause()
{
    if (isPlaying())
        controls->paused = true;
}

bool AudioSource::isPlaying() const
{
    return !controls->paused && (IsLive(clipVoice) || std::ranges::any_of(oneShots, IsLive));
}

int AudioSource::samplePosition() const
{
    return IsLive(clipVoice) ? static_cast<int>(clipVoice->position) : startFrame;
}

void AudioSource::SetSamplePosition(int frame)
{
    // The upper limit comes first, so that an empty clip gives 0 and not -1. In a clip of 1000
    // frames, 5000 becomes 999 and -5 becomes 0.
    frame = currentClip ? std::max(std::min(frame, currentClip->sampleCount() - 1), 0) : 0;
    // A live voice is not moved: a new one replaces it at `frame`.
    if (IsLive(clipVoice))
        StartClip(frame);
    else
        startFrame = frame;
}

float AudioSource::time() const
{
    return currentClip ? static_cast<float>(samplePosition()) / static_cast<float>(currentClip->frequency()) : 0;
}

void AudioSource::SetTime(float seconds)
{
    if (currentClip)
        SetSamplePosition(RoundToInt(seconds * static_cast<float>(currentClip->frequency())));
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

std::shared_ptr<Voice> AudioSource::StartVoice(Voice voice) const
{
    voice.controls = controls;
    auto started = std::make_shared<Voice>(std::move(voice));
    Global<VoicePlayer>().Add(started);
    return started;
}

void AudioSource::StartClip(int frame)
{
    // This also resets `startFrame`, so a place that was set serves for one start only. `frame` is
    // a copy and keeps its value.
    StopClip();
    clipVoice = StartVoice({.clip = currentClip, .position = static_cast<double>(frame)});
}

void AudioSource::StopClip()
{
    Silence(std::exchange(clipVoice, nullptr));
    startFrame = 0;
}

}
