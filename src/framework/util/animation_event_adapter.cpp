/*
 * Relays an animator's events to subjects kept by name in one map. Subscribing or waiting creates
 * the subject for a name, while firing only looks it up, so an event reaches just those who asked
 * for it beforehand.
 */
#include "framework/util/animation_event_adapter.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace bonko {

void AnimationEventAdapter::OnCreate()
{
    if (const Ref<Animator> animator = object().Get<Animator>())
        animator->onEvent.Add(this, &AnimationEventAdapter::FireEvent);
}

void AnimationEventAdapter::FireEvent(std::string_view eventName)
{
    // Using `find` instead of `operator[]` keeps unrequested names out of the map, and the map's
    // transparent comparator accepts the view without building a string.
    if (const auto found = dictSubject.find(eventName); found != dictSubject.end())
        found->second.Emit();
}

Disposable AnimationEventAdapter::Subscribe(const std::string& eventName, std::function<void()> callback)
{
    return dictSubject[eventName].Subscribe(std::move(callback));
}

Disposable AnimationEventAdapter::SubscribeUntilDestroy(const std::string& eventName, std::function<void()> callback,
                                                        const Owner& engineObject)
{
    return dictSubject[eventName].SubscribeUntilDestroy(std::move(callback), engineObject);
}

WaitToken<> AnimationEventAdapter::WaitEmit(const std::string& eventName)
{
    return dictSubject[eventName].WaitEmit();
}

WaitToken<> AnimationEventAdapter::WaitEmitUntilDestroy(const std::string& eventName, const Owner& engineObject)
{
    return dictSubject[eventName].WaitEmitUntilDestroy(engineObject);
}

}
