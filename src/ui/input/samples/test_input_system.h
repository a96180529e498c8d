#pragma once

#include "base/log.h"
#include "ui/input/touch_pad.h"

namespace bonko::inline Vorlan::inline InputSystem {

/// A demo: logs what a touch pad reports, and drags a rectangle with it.
class TestInputSystem : public Component {
public:
    Ref<TouchPad> touchPad;
    Ref<RectTransform> testMove;

private:
    void OnUpdate() override
    {
        if (touchPad->IsTouchDown())
            Log::Info("Touch Down");
        if (touchPad->IsTouchStay()) {
            Log::Info("Touch Stay");
            testMove->SetAnchoredPosition(testMove->anchoredPosition() + touchPad->DragDelta());
        }
        if (touchPad->IsTouchUp())
            Log::Info("Touch Up");
    }
};

}
