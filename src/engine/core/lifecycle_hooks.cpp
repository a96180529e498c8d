/*
 * Brings components in line with the active state of the tree and runs their hooks in execution
 * order. `SettleFlags` updates the objects first, then `Refresh` creates, enables or disables each
 * affected component. A newly enabled one waits in `awaitingFirstFrame`; `RunFirstFrames` passes
 * it to the `joining` lists, and `RunHooks` merges those into the lists walked in every physics
 * step or frame. Raw component pointers in the snapshots outlast destruction by a hook, because
 * memory is freed only by `FreeDestroyed`.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "base/log.h"

namespace bonko {

void Lifecycle::SortByExecutionOrder(Components& components)
{
    // The sort must be stable: components of equal order keep the order in which the tree was
    // walked, parents before children.
    if (!std::ranges::is_sorted(components, {}, &Component::executionOrder))
        std::ranges::stable_sort(components, {}, &Component::executionOrder);
}

Lifecycle::Components Lifecycle::ComponentsUnder(const std::vector<Object*>& tops)
{
    Components components;
    for (Object* top : tops) {
        top->ForEachInTree([&](Object& object) {
            for (const auto& component : object.attached)
                components.push_back(component.get());
        });
    }
    SortByExecutionOrder(components);
    return components;
}

void Lifecycle::SettleFlags(Object& object, Components& affected)
{
    if (!object.alive())
        return;
    const bool aboveIsActive =
        object.parentObject ? object.parentObject->hierarchyActive : !object.home->underConstruction;
    const bool active = aboveIsActive && object.selfActive && !object.underConstruction && !object.dying;
    // A child's state depends on its parent's, so an unchanged object ends the descent. When a
    // parent goes inactive, a child that was switched off itself is already inactive, and its
    // whole branch is skipped.
    if (active == object.hierarchyActive)
        return;
    // Written before the descent, because the children read it as their `aboveIsActive`.
    object.hierarchyActive = active;
    object.SkipInterpolation();
    for (const auto& component : object.attached)
        affected.push_back(component.get());
    for (Object* child : object.childObjects)
        SettleFlags(*child, affected);
}

void Lifecycle::Refresh(Object& object)
{
    Object* const tops[] = {&object};
    Refresh(tops);
}

void Lifecycle::Refresh(std::span<Object* const> tops)
{
    // Pools switch objects all the time, so the snapshot's storage is reused. A nested call finds it taken.
    Components affected = std::exchange(spareSnapshot, {});
    for (Object* top : tops)
        SettleFlags(*top, affected);
    SortByExecutionOrder(affected);
    for (Component* component : affected)
        Refresh(*component);
    affected.clear();
    spareSnapshot = std::move(affected);
}

void Lifecycle::Refresh(Component& component)
{
    auto& state = component.hookState;
    // Evaluated afresh at each use, since `OnCreate` may deactivate the object or destroy the
    // component. `enabled` is left out on purpose of the test: a disabled component is still
    // created and keeps its routines.
    const auto awake = [&] { return state.setUp && !state.dying && component.host->hierarchyActive; };

    if (!awake())
        component.StopAllRoutines();
    else if (!std::exchange(state.created, true))
        Guarded([&] { component.OnCreate(); });

    const bool shouldRun = awake() && state.enabled;
    if (shouldRun && !state.running && !IsDoomed(component)) {
        // Set before the hook runs, so that a component which disables itself in `OnEnable` gets
        // its `OnDisable` from the nested call.
        state.running = true;
        // The first frame happens once, so a component that is enabled again goes straight back to
        // the frame hooks.
        if (state.hadFirstFrame)
            JoinFrameHooks(component);
        else
            awaitingFirstFrame.push_back(component);
        Guarded([&] { component.OnEnable(); });
    } else if (!shouldRun && state.running) {
        state.running = false;
        Guarded([&] { component.OnDisable(); });
    }
}

void Lifecycle::RunFirstFrames()
{
    // First-frame hooks may enable further components; the loop goes on until none is left
    // waiting.
    while (!awaitingFirstFrame.empty()) {
        Components due;
        for (const Ref<Component>& waiting : std::exchange(awaitingFirstFrame, {})) {
            if (waiting)
                due.push_back(waiting.get());
        }
        SortByExecutionOrder(due);
        for (Component* component : due) {
            auto& state = component->hookState;
            // Enabling, disabling and enabling again before the first frame queues a component
            // twice; `hadFirstFrame` makes the second entry harmless.
            if (!state.running || state.hadFirstFrame || IsDoomed(*component))
                continue;
            state.hadFirstFrame = true;
            JoinFrameHooks(*component);
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void Lifecycle::JoinFrameHooks(Component& component)
{
    auto& state = component.hookState;
    const auto join = [&](HookList& list, Component::FrameHook flag) {
        // With all three hooks wanted (7) and only late update listed (4), 7 & ~4 leaves 3, so it
        // joins the physics and update lists. A component switched off and on between two walks is
        // still listed and is not added twice.
        if (state.wantedHooks & ~state.listedHooks & flag)
            list.joining.push_back({component, component.executionOrder()});
    };
    join(physicsStepHooks, Component::kPhysicsStep);
    join(updateHooks, Component::kUpdate);
    join(lateUpdateHooks, Component::kLateUpdate);
    state.listedHooks |= state.wantedHooks;
}

void Lifecycle::RunHooks(HookList& list, Component::FrameHook flag, void (Component::*hook)())
{
    // Keeps the promise that `OnFirstFrame` comes before any frame hook.
    RunFirstFrames();
    for (const HookList::Entry& entry : list.joining)
        list.entries.insert(std::ranges::upper_bound(list.entries, entry.order, {}, &HookList::Entry::order), entry);
    list.joining.clear();

    // Hooks only ever add to `joining`, so the list can be compacted while it is walked.
    auto kept = list.entries.begin();
    for (const HookList::Entry& entry : list.entries) {
        Component* component = entry.component.get();
        if (!component)
            continue;
        if (!component->hookState.running || !(component->hookState.wantedHooks & flag)) {
            // Clearing the bit lets the component join again when it is next enabled. If the hook
            // was found not to be overridden, its wanted bit is gone and it stays out.
            component->hookState.listedHooks &= ~flag;
            continue;
        }
        *kept++ = entry;
        Guarded([&] { (component->*hook)(); });
    }
    list.entries.erase(kept, list.entries.end());
}

void Lifecycle::RunPhysicsStepHooks()
{
    RunHooks(physicsStepHooks, Component::kPhysicsStep, &Component::OnPhysicsStep);
}

void Lifecycle::RunUpdateHooks()
{
    RunHooks(updateHooks, Component::kUpdate, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdateHooks()
{
    RunHooks(lateUpdateHooks, Component::kLateUpdate, &Component::OnLateUpdate);
}

void Lifecycle::RunPauseHooks(const std::vector<Object*>& roots, bool paused)
{
    for (Component* component : ComponentsUnder(roots)) {
        // An earlier hook may have destroyed or deactivated this one. `enabled` is not asked, so
        // disabled components on active objects hear of it too.
        if (component->alive() && component->host->hierarchyActive)
            Guarded([&] { component->OnPause(paused); });
    }
}

void Lifecycle::RunQuitHooks(const std::vector<Object*>& roots)
{
    for (Component* component : ComponentsUnder(roots)) {
        if (component->alive() && component->host->hierarchyActive)
            Guarded([&] { component->OnQuit(); });
    }
}

}
