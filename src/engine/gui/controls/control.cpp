/*
 * Derives a control's state from its lock, press and hover flags and shows it by tint, sprite or
 * animation. Pointer events and the lock change a flag and then refresh, which calls the state
 * hook only if the result differs from the last one announced.
 */
#include "engine/gui/controls/control.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"

namespace bonko {
namespace {

constexpr PerState<std::string_view> kTriggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

/// A controller need only have the triggers of the states that it shows.
void TriggerState(Animator& animator, ControlState state)
{
    if (!animator.HasParameter(kTriggers[state]))
        return;
    // Clears triggers still waiting from an earlier state, which could otherwise fire after this
    // one.
    animator.ResetTriggers();
    animator.SetTrigger(kTriggers[state]);
}

}

void Control::SetInteractable(bool interactable)
{
    unlocked = interactable;
    RefreshState();
}

bool Control::IsInteractable() const
{
    return unlocked && activeAndEnabled() && GroupsAllowInteraction(object());
}

ControlState Control::state() const
{
    // Only the control's own switch shows as disabled; a locked group blocks presses without
    // changing the look.
    if (!unlocked)
        return ControlState::Disabled;
    return pressed ? ControlState::Pressed : hovered ? ControlState::Highlighted : ControlState::Normal;
}

void Control::OnPointerDown(const PointerEvent&)
{
    pressed = IsInteractable();
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&)
{
    pressed = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent&)
{
    hovered = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&)
{
    hovered = false;
    RefreshState();
}

void Control::OnEnable()
{
    Widget::OnEnable();
    announced = state();
    // Called without comparing, so that the visuals match the state even if it is the one last
    // announced.
    OnStateChanged(announced);
}

void Control::OnDisable()
{
    Widget::OnDisable();
    // No pointer-up or exit need arrive while disabled, so a press must not survive until the next
    // enabling.
    pressed = hovered = false;
}

void Control::ShowState(ControlState state)
{
    const Ref<Graphic> graphic = targetGraphic ? targetGraphic : object().Get<Graphic>();
    if (transition == Transition::Tint && graphic)
        graphic->stateTint = tints[state];
    if (auto* image = dynamic_cast<Image*>(graphic.get()); image && transition == Transition::SpriteSwap)
        image->stateSprite = sprites[state];
    if (const Ref<Animator> animator = transition == Transition::Animation ? object().Get<Animator>() : nullptr)
        TriggerState(*animator, state);
}

void Control::RefreshState()
{
    // Stores the new state before the hook runs, so a refresh from inside the hook does not
    // announce it twice.
    if (activeAndEnabled() && std::exchange(announced, state()) != state())
        OnStateChanged(announced);
}

}
