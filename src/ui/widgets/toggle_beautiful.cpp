/*
 * Keeps a status and a progress from 0 to 1 that follows it, either by a tween or at once. Both
 * setters stop the running tween before they change the status.
 */
#include "ui/widgets/toggle_beautiful.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"

namespace bonko {

void ToggleBeautiful::OnCreate()
{
    button->onClick.Add(this, [this] { SetStatus(!isOn); });
}

void ToggleBeautiful::OnEnable()
{
    SetVisualProgress(TargetProgress());
}

void ToggleBeautiful::SetStatus(bool value)
{
    currentTween.Kill();
    isOn = value;
    // The time shrinks with the way that is left: switched off again at progress 0.4, the default
    // 0.25 seconds become 0.25 * 0.4 = 0.1.
    const float seconds = transitionDuration * std::abs(TargetProgress() - isOnVisualProgress);
    currentTween = tween::Value(this, isOnVisualProgress, TargetProgress(), seconds,
                                [this](float progress) { SetVisualProgress(progress); });
    OnValueChanged.Invoke(value);
}

void ToggleBeautiful::SetStatusImmediate(bool value)
{
    currentTween.Kill();
    isOn = value;
    SetVisualProgress(TargetProgress());
    OnValueChanged.Invoke(value);
}

void ToggleBeautiful::SetVisualProgress(float progress)
{
    isOnVisualProgress = Clamp01(progress);
    // The two looks' alphas add up to 1, so at 0.25 the off look has 0.75.
    imageOffBg->color = imageOffHandle->color = kWhite.WithAlpha(1 - isOnVisualProgress);
    imageOnBg->color = imageOnHandle->color = kWhite.WithAlpha(isOnVisualProgress);
    handle->SetLocalPosition(
        Lerp(handleStartPoint->localPosition(), handleEndPoint->localPosition(), isOnVisualProgress));
}

}
