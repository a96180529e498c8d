#pragma once

#include "engine/gui/controls/button.h"

namespace bonko::inline Vorlan::inline GroupButtonSystem {

/// A button that stays selected, as the nearest `GroupButton` on or above it decides. It shows that through its
/// ordinary transition settings, and has no highlight.
class ElementButton : public Button {
public:
    /// `Select` lasts only while the group asks its listeners.
    enum class ELState { Select, Selected, UnSelected = 3 };

    /// The group's to change.
    ELState m_state = ELState::UnSelected;

    bool IsCancelEventSelect() const { return cancelSelect; }
    void SetIsCancelEventSelect(bool cancel) { cancelSelect = cancel; }

    /// Shows its state.
    void UpdateState();
    void TransitionToNormal() { ShowState(ControlState::Normal); }
    void TransitionToSelected() { ShowState(ControlState::Selected); }
    void TransitionToPressed() { ShowState(ControlState::Pressed); }
    void TransitionToDisabled() { ShowState(ControlState::Disabled); }
    void TransitionToHighLighted() {}
    void ResetAllTrigger();

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnStateChanged(ControlState state) override;

private:
    bool m_interactableOld = true;
    bool cancelSelect = false;
};

}
