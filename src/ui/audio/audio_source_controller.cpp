/*
 * Drives one audio source through a stopped, playing and pausing state. A stop, whether asked for
 * or found by the per-frame check, hands the controller to the pool, which deactivates its object.
 * Enabling and disabling keep a count shared by the controllers.
 */
#include "ui/audio/audio_source_controller.h"

#include "base/global.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "ui/audio/audio_source_controller_pool.h"

namespace bonko::inline Vorlan::inline AudioSystem {
namespace {

struct EnabledControllers {
    int count = 0;
};

}

int AudioSourceController::totalController()
{
    return Global<EnabledControllers>().count;
}

float AudioSourceController::AudioClipLength() const
{
    return AudioClip() ? AudioClip()->length() : 0;
}

void AudioSourceController::Play()
{
    if (std::exchange(currentState, State::Playing) == State::Playing)
        return;
    object().SetActive(true);
    audioSource->Play();
}

void AudioSourceController::PlayFromStart()
{
    currentState = State::Playing;
    audioSource->Stop();
    audioSource->Play();
}

void AudioSourceController::Pause()
{
    if (currentState != State::Playing)
        return;
    currentState = State::Pausing;
    audioSource->Pause();
}

void AudioSourceController::UnPause()
{
    if (currentState != State::Pausing)
        return;
    currentState = State::Playing;
    audioSource->UnPause();
}

void AudioSourceController::Stop()
{
    // The state is set first, because the pool ignores a controller that is still in use.
    currentState = State::Stop;
    audioSource->Stop();
    AudioSourceControllerPool::PutInPool(this);
}

void AudioSourceController::OnEnable()
{
    ++Global<EnabledControllers>().count;
}

void AudioSourceController::OnDisable()
{
    --Global<EnabledControllers>().count;
}

void AudioSourceController::OnUpdate()
{
    // A looping sound is left alone and a paused one fails the state test, so neither goes back to
    // the pool by itself.
    if (currentState == State::Playing && !Loop() && !audioSource->isPlaying() && audioSource->samplePosition() == 0)
        Stop();
}

}
