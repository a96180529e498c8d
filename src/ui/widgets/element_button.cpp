/*
 * Keeps a button's look in step with its selection, and passes a click on to the group that
 * decides the selection. Pressing shows the pressed look for a while, and release or exit goes
 * back through UpdateState.
 */
#include "ui/widgets/element_button.h"

#include "engine/animation/animator.h"
#include "ui/widgets/group_button.h"

namespace bonko::inline Vorlan::inline GroupButtonSystem {

// Being disabled outranks being selected. During Select nothing is redrawn.
void ElementButton::UpdateState()
{
    if (!interactable())
        TransitionToDisabled();
    else if (m_state == ELState::Selected)
        TransitionToSelected();
    else if (m_state == ELState::UnSelected)
        TransitionToNormal();
    else
        Log::Info("WTF");
}

void ElementButton::ResetAllTrigger()
{
    if (const Ref<Animator> animator = object().Get<Animator>())
        animator->ResetTriggers();
}

void ElementButton::OnPointerClick(const PointerEvent& event)
{
    // Asked first, because a listener of the click may switch the button off.
    const bool answers = IsInteractable();
    Button::OnPointerClick(event);
    // The click's listeners may have destroyed the button, so alive() comes before anything that
    // reads it.
    if (!answers || !alive() || !interactable())
        return;
    const Ref<GroupButton> group = object().GetInParent<GroupButton>(Search::IncludeInactive);
    if (group && group->Counts(*this))
        group->Select(this);
}

void ElementButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    if (IsInteractable())
        TransitionToPressed();
}

void ElementButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    if (interactable())
        UpdateState();
}

void ElementButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    if (interactable())
        UpdateState();
}

void ElementButton::OnEnable()
{
    Button::OnEnable();
    UpdateState();
}

void ElementButton::OnStateChanged(ControlState state)
{
    // Acts only when interactability differs from what was remembered, so other state changes do
    // not paint over the selection.
    if (interactable() != m_interactableOld)
        UpdateState();
    m_interactableOld = state != ControlState::Disabled;
}

}
