#pragma once

#include "engine/gui/controls/control.h"

namespace bonko {

/// Raises `onClick` when tapped. It needs a graphic on or below its object to take the tap.
class Button : public Control, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}
