#pragma once

#include "base/color.h"
#include "engine/core/event.h"
#include "engine/gui/pointer/pointer_handlers.h"
#include "engine/gui/widget.h"

#include <memory>

namespace bonko {

class Graphic;
class Sprite;

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// One value for each state of a control.
template <class T>
struct PerState {
    T normal{}, highlighted{}, pressed{}, selected{}, disabled{};

    const T& operator[](ControlState state) const
    {
        const T* values[] = {&normal, &highlighted, &pressed, &selected, &disabled};
        return *values[static_cast<int>(state)];
    }
};

/// What buttons, toggles, sliders and text fields share: they can be locked, and they show their state.
class Control : public Widget, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
public:
    enum class Transition {
        None,
        /// Multiplies the target graphic by the state's tint.
        Tint,
        /// Shows the state's sprite on the target image; a state without one shows the image's own.
        SpriteSwap,
        /// Sets the trigger "Normal", "Highlighted", "Pressed", "Selected" or "Disabled" of the object's animator.
        Animation,
    };

    Transition transition = Transition::Tint;
    /// With none, the graphic on its own object.
    Ref<Graphic> targetGraphic;
    PerState<Color> tints{.pressed = {0.85f, 0.85f, 0.85f, 1}, .disabled = {0.7f, 0.7f, 0.7f, 0.7f}};
    PerState<std::shared_ptr<Sprite>> sprites;

    /// Its own switch.
    bool interactable() const { return unlocked; }
    void SetInteractable(bool interactable);
    /// Whether it answers now: enabled, active, switched on and in no locked group.
    bool IsInteractable() const;

    /// Never `Selected`, which is for subclasses with a selection of their own.
    ControlState state() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The state-transition hook: runs on enabling and when the state changes, and shows it unless overridden.
    virtual void OnStateChanged(ControlState state) { ShowState(state); }
    /// Applies the transition.
    void ShowState(ControlState state);

private:
    void RefreshState();

    bool unlocked = true;
    bool pressed = false;
    bool hovered = false;
    ControlState announced = ControlState::Normal;
};

}
