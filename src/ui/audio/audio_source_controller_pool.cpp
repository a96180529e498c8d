/*
 * Lends out audio controllers and takes them back through one global list used as a stack. Taking
 * one moves its object to the active scene, resets its source and activates it; when the list
 * holds no usable entry, a new object is made. A timed trim destroys the surplus.
 */
#include "ui/audio/audio_source_controller_pool.h"

#include "base/global.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace bonko::inline Vorlan::inline AudioSystem {
namespace {

struct IdleControllers {
    std::vector<Ref<AudioSourceController>> listAudioSourceController;
    float lastTimeUpdate = 0;
};

std::vector<Ref<AudioSourceController>>& Idle()
{
    return Global<IdleControllers>().listAudioSourceController;
}

AudioSourceController& CreateController()
{
    Object& object = Scenes::active().Create("Audio source");
    const Ref<AudioSource> source = object.Add<AudioSource>();
    return object.AddWith<AudioSourceController>([source](auto& controller) { controller.audioSource = source; });
}

}

AudioSourceController& AudioSourceControllerPool::GetFromPool()
{
    while (!Idle().empty()) {
        const Ref<AudioSourceController> controller = Idle().back();
        Idle().pop_back();
        // An entry may have been destroyed, or played again by someone who kept it. It is dropped
        // from the list and the search goes on.
        if (!controller || controller->InUse())
            continue;
        Object& object = controller->object();
        if (&object.scene() != &Scenes::active())
            Scenes::MoveTo(object, Scenes::active());
        AudioSystemUtility::ResetAudioSource(*controller->audioSource);
        object.SetActive(true);
        return *controller;
    }
    return CreateController();
}

void AudioSourceControllerPool::PutInPool(Ref<AudioSourceController> controller)
{
    if (!controller || controller->InUse())
        return;
    // One that is stopped twice must not be handed out twice.
    RemoveFromPool(controller);
    Idle().push_back(controller);
    controller->object().SetActive(false);
}

void AudioSourceControllerPool::RemoveFromPool(Ref<AudioSourceController> controller)
{
    std::erase(Idle(), controller);
}

void AudioSourceControllerPool::ClearPoolIfMaximum()
{
    // Going from the back keeps the lower indices valid after an erase. With 23 idle entries it
    // removes indices 22, 21 and 20, and ends with 20 left.
    for (auto index = std::ssize(Idle()) - 1; index >= 0 && std::ssize(Idle()) > maxPool; --index) {
        const Ref<AudioSourceController> controller = Idle()[index];
        if (controller && controller->InUse())
            continue;
        Idle().erase(Idle().begin() + index);
        // A destroyed entry only leaves the list, as it has no object to destroy.
        if (controller)
            Destroy(controller->object());
    }
}

void AudioSourceControllerPool::TrimIfDue()
{
    float& lastTimeUpdate = Global<IdleControllers>().lastTimeUpdate;
    // Unscaled time keeps the trims at the same pace when the game's time is slowed or stopped.
    if (Time::unscaledTime() - lastTimeUpdate < updateInterval)
        return;
    lastTimeUpdate = Time::unscaledTime();
    ClearPoolIfMaximum();
}

void AudioSystemUtility::ResetAudioSource(AudioSource& source)
{
    // A fade that outlived its sound would go on turning the next one's volume.
    tween::Kill(source);
    source.Stop();
    source.SetMixerGroup(nullptr);
    source.SetMute(false);
    source.playOnEnable = true;
    source.SetLoop(false);
    source.SetVolume(1);
    source.SetPitch(1);
}

}
