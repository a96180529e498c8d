#pragma once

#include <functional>
#include <vector>

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {

class Progressor;

/// How the shown ("animate") value follows the value: at once, at a fixed speed, or as the caller sets it.
enum class AnimateValueMode { Instant, Smooth, Custom };

using ProgressorEditorEvent = Event<float>;

/// A view of a `Progressor`.
class ProgressTarget : public Component {
public:
    /// Redraws from the progressor's state.
    virtual void UpdateTarget(const Progressor& progressor) = 0;
    /// For builders: points its fields at the matching components of its own object.
    virtual void ResetToOwnParts() {}
};

/// The model behind a bar, counter or gauge: a value in a range, and a second one that is shown.
/// Every setter redraws the targets and, unless it is silent, raises the events.
class Progressor : public Component {
public:
    // For builders. Once it runs, use the setters.
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    ProgressSystem::AnimateValueMode animateValueMode = ProgressSystem::AnimateValueMode::Instant;
    float animateValue = 0;
    /// Units of value a scaled second, in `Smooth` mode.
    float animateValueSpeed = 2;
    /// The readers round down; the fields keep their fractions.
    bool wholeNumbers = false;
    std::vector<Ref<ProgressTarget>> listProgressTarget;

    ProgressorEditorEvent onValueChanged;
    ProgressorEditorEvent onProgressChanged;
    ProgressorEditorEvent onAnimateValueChanged;
    ProgressorEditorEvent onAnimateProgressChanged;

    float MinValue() const { return Shown(minValue); }
    float MaxValue() const { return Shown(maxValue); }
    float Value() const { return Shown(value); }
    float AnimateValue() const;
    /// 0..1 along the range; 0 when the range is empty.
    float Progress() const { return ProgressOf(Value()); }
    float AnimateProgress() const { return ProgressOf(AnimateValue()); }
    float InverseProgress() const { return 1 - Progress(); }
    float InverseAnimateProgress() const { return 1 - AnimateProgress(); }

    float GetMinValue() const { return MinValue(); }
    float GetMaxValue() const { return MaxValue(); }
    float GetValue() const { return Value(); }
    float GetAnimateValue() const { return AnimateValue(); }
    float GetProgress() const { return Progress(); }
    float GetAnimateProgress() const { return AnimateProgress(); }

    /// These compare the stored fields exactly.
    bool IsProgressMax() const { return value == maxValue; }
    bool IsProgressMin() const { return value == minValue; }
    bool IsAnimateProgressMax() const { return animateValue == maxValue; }
    bool IsAnimateProgressMin() const { return animateValue == minValue; }

    /// Values are clamped to the range, and one that changes nothing raises nothing.
    void SetValue(float to) { SetValueInternal(to, Tell::Everyone); }
    void SetValueSilent(float to) { SetValueInternal(to, Tell::Targets); }
    void SetAnimateValue(float to) { SetAnimateValueInternal(to, Tell::Everyone); }
    void SetAnimateValueSilent(float to) { SetAnimateValueInternal(to, Tell::Targets); }
    void SetProgress(float to) { SetValue(ValueAt(to)); }
    void SetProgressSilent(float to) { SetValueSilent(ValueAt(to)); }
    void SetAnimateProgress(float to) { SetAnimateValue(ValueAt(to)); }
    void SetAnimateProgressSilent(float to) { SetAnimateValueSilent(ValueAt(to)); }
    void SetInverseProgress(float to) { SetProgress(1 - Clamp01(to)); }
    void SetInverseAnimateProgress(float to) { SetAnimateProgress(1 - Clamp01(to)); }
    /// Jumps there without animating; redraws and notifies even when nothing changes.
    void SetValueAndAnimateValue(float to);
    void SetValueAndAnimateValueSilent(float to);
    /// For previews: these set one field, whatever the mode.
    void SetValue_Editor(float to);
    void SetAnimateValue_Editor(float to);

    /// The values are pushed into the new range.
    void SetMinValue(float to) { SetMinValueInternal(to, Tell::Everyone); }
    void SetMinValueSilent(float to) { SetMinValueInternal(to, Tell::Targets); }
    void SetMaxValue(float to) { SetMaxValueInternal(to, Tell::Everyone); }
    void SetMaxValueSilent(float to) { SetMaxValueInternal(to, Tell::Targets); }

    ProgressSystem::AnimateValueMode AnimateValueMode() const { return animateValueMode; }
    void SetAnimateValueMode(ProgressSystem::AnimateValueMode mode);
    float AnimateValueSpeed() const { return animateValueSpeed; }
    void SetAnimateValueSpeed(float speed) { animateValueSpeed = speed; }
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    /// Redraws the target at once. False, and nothing happens, when it is attached already.
    bool AddProgressTarget(ProgressTarget& target);
    bool RemoveProgressTarget(Ref<ProgressTarget> target);
    int CountProgressTarget() const { return static_cast<int>(listProgressTarget.size()); }
    void ForeachListProgressTarget(const std::function<void(ProgressTarget&)>& action) const;
    /// A target that is missing or throws is logged, and those after it are skipped.
    void UpdateProgressTarget() const;

    void NotifyValueChanged() const { onValueChanged.Invoke(Value()); }
    void NotifyProgressChanged() const { onProgressChanged.Invoke(Progress()); }
    void NotifyValueAndProgressChanged() const;
    void NotifyAnimateValueChanged() const { onAnimateValueChanged.Invoke(AnimateValue()); }
    void NotifyAnimateProgressChanged() const { onAnimateProgressChanged.Invoke(AnimateProgress()); }
    void NotifyAnimateValueAndAnimateProgressChanged() const;

private:
    /// Who hears of a change.
    enum class Tell { Nobody, Targets, Everyone };

    void OnFirstFrame() override { RedrawAndNotifyAll(); }
    void OnEnable() override { StartAnimating(); }
    void OnDisable() override { animating.Stop(); }

    float Shown(float stored) const { return wholeNumbers ? std::floor(stored) : stored; }
    float ProgressOf(float shown) const;
    float ValueAt(float progress) const { return Lerp(minValue, maxValue, progress); }
    /// Clamps into the range; false when the field holds that already.
    bool Store(float& field, float to) const;

    void SetValueInternal(float to, Tell tell);
    void SetAnimateValueInternal(float to, Tell tell);
    void SetMinValueInternal(float to, Tell tell);
    void SetMaxValueInternal(float to, Tell tell);
    void FitIntoRange(Tell tell);
    void RedrawAndNotifyAll() const;

    void AnimateIfSmooth();
    void StartAnimating();
    Routine Animate();

    RoutineHandle animating;
};

}
