/*
 * Works out how loud a voice is and moves it through its clip as time passes.
 */
#include "engine/audio/voice.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace bonko {

float Voice::gain() const
{
    return controls->mute ? 0 : level * controls->volume * (controls->group ? controls->group->gain() : 1);
}

void Voice::Advance(double seconds)
{
    if (state != State::Playing || controls->paused)
        return;
    position += seconds * controls->pitch * clip->frequency();
    const int end = clip->sampleCount();
    if (position < end)
        return;
    // Overshoot carries over: frame 1050 of 1000 becomes 50. An empty clip finishes even when
    // looping.
    if (loops() && end > 0)
        position = std::fmod(position, end);
    else
        state = State::Finished;
}

}
