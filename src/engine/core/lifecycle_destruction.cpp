/*
 * Destroys objects and components in two stages, so that pointers held further up the stack stay
 * valid. First the victims are disabled, told through `OnDestroy`, expired and moved to
 * `destroyed`; `FreeDestroyed` releases the memory later. `DestroyLater` only makes an
 * appointment, which `EndFrame` carries out once its time has come.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/time.h"

namespace bonko {

bool Lifecycle::IsDoomed(const Component& component)
{
    bool doomed = component.hookState.doomed;
    // Only the object that was asked to go carries the mark, so its descendants find it by walking
    // up.
    for (const Object* link = component.host; link && !doomed; link = link->parentObject)
        doomed = link->doomed;
    // Only what has not begun is held back: a duplicate that destroys itself on creation must never act.
    return doomed && !component.hookState.hadFirstFrame;
}

void Lifecycle::DestroyLater(Object& object, float delaySeconds)
{
    // With no delay the mark takes effect at once, though the object lives on until `EndFrame`.
    object.doomed |= delaySeconds <= 0;
    appointments.push_back({.object = object, .time = Time::preciseTime() + delaySeconds});
}

void Lifecycle::DestroyLater(Component& component, float delaySeconds)
{
    component.hookState.doomed |= delaySeconds <= 0;
    appointments.push_back({.component = component, .time = Time::preciseTime() + delaySeconds});
}

void Lifecycle::TellOfDeath(Component& component)
{
    auto& state = component.hookState;
    state.dying = true;
    // `toldOfDeath` keeps `OnDestroy` to one call when a component is destroyed on its own by a
    // hook while its whole tree is being destroyed.
    if (state.created && !std::exchange(state.toldOfDeath, true))
        Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::DestroyTrees(const std::vector<Object*>& tops)
{
    std::vector<Object*> victims;
    for (Object* top : tops) {
        // The exchange drops duplicates and trees whose destruction is already under way further
        // up the stack.
        if (!std::exchange(top->dying, true))
            victims.push_back(top);
    }
    Refresh(victims);

    for (Component* component : ComponentsUnder(victims)) {
        // A hook may have rescued a branch by moving it elsewhere.
        const Object* link = component->host;
        while (link && !link->dying)
            link = link->parentObject;
        if (link) {
            Refresh(*component);
            TellOfDeath(*component);
        }
    }

    for (Object* victim : victims) {
        // If both a parent and its child were given, burying the parent has buried the child too.
        if (!victim->alive())
            continue;
        Object* parent = victim->parentObject;
        std::erase(SiblingsOf(*victim), victim);
        Bury(*victim);
        Notify(parent, &Component::OnChildrenChanged);
    }
}

void Lifecycle::Bury(Object& object)
{
    for (const auto& component : object.attached)
        component->Expire();
    object.Expire();
    --objects;
    for (Object* child : object.childObjects)
        Bury(*child);
    // The raw pointer gets an owner again here, after its children have been buried.
    destroyed.emplace_back(&object);
}

void Lifecycle::DestroyComponent(Component& component)
{
    if (std::exchange(component.hookState.dying, true))
        return;
    // `dying` is set by now, so this stops the routines and runs `OnDisable` before `OnDestroy`.
    Refresh(component);
    TellOfDeath(component);
    component.Expire();

    auto& attached = component.host->attached;
    const auto place = std::ranges::find(attached, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*place));
    attached.erase(place);
}

void Lifecycle::EndFrame()
{
    // By index: a destroyed hook may make further appointments, which this same pass honours.
    for (size_t index = 0; index < appointments.size(); ++index) {
        // A copy, because hooks run by the destruction may add appointments and move the vector's
        // storage.
        const Appointment appointment = appointments[index];
        if (appointment.time <= Time::preciseTime()) {
            DestroyNow(appointment.object);
            DestroyNow(appointment.component);
        }
    }
    std::erase_if(appointments, [](const Appointment& left) { return !left.object && !left.component; });
    FreeDestroyed();
}

void Lifecycle::FreeDestroyed()
{
    while (!destroyed.empty()) {
        // Out of the member first: a destructor may destroy something else.
        for (auto& entity : std::exchange(destroyed, {}))
            entity.reset();
    }
}

}
