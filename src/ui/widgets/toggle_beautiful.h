#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace bonko {

class Button;
class Image;

/// An on/off switch whose handle slides while its two looks fade into each other.
class ToggleBeautiful : public Component {
public:
    Ref<Button> button;
    /// Its starting value; from then on use `SetStatus`.
    bool isOn = false;
    /// Seconds for the whole way.
    float transitionDuration = 0.25f;
    Ref<Image> imageOffBg, imageOffHandle, imageOnBg, imageOnHandle;
    /// These three are siblings.
    Ref<Object> handle, handleStartPoint, handleEndPoint;
    /// Raised by every set, at once, even if the status stays the same.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { SetStatus(value); }
    void SetStatus(bool value);
    void SetStatusImmediate(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;

    float TargetProgress() const { return isOn ? 1 : 0; }
    void SetVisualProgress(float progress);

    /// 0 looks off and 1 looks on.
    float isOnVisualProgress = 0;
    Tween currentTween;
};

}
