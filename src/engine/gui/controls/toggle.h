#pragma once

#include "engine/gui/controls/control.h"

namespace bonko {

/// A check box: each tap flips it.
class Toggle : public Control, public PointerClickHandler {
public:
    /// Optional; active while it is on.
    Ref<Object> checkmark;
    /// Raised by every change, from code too.
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    bool on = false;
};

}
