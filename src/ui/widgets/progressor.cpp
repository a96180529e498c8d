/*
 * Keeps a value and a displayed value within one range and passes changes on to targets and
 * listeners. The ordinary setters clamp and store, let the mode decide what the displayed value
 * does, then redraw the targets before raising events, so listeners run after the views are
 * updated. In smooth mode a routine steps the displayed value each frame until both agree.
 */
#include "ui/widgets/progressor.h"

#include <algorithm>

#include "engine/core/time.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {
namespace {

using Mode = AnimateValueMode;

bool IsKnown(Mode mode)
{
    return mode == Mode::Instant || mode == Mode::Smooth || mode == Mode::Custom;
}

}

float Progressor::AnimateValue() const
{
    // Instant mode reads the value itself, so the stored animate value cannot lag behind on
    // screen.
    return Shown(animateValueMode == Mode::Instant ? value : animateValue);
}

float Progressor::ProgressOf(float shown) const
{
    const float range = MaxValue() - MinValue();
    // The ends are rounded too, so with whole numbers a range of 0.2 to 0.8 counts as empty and
    // gives 0.
    return range == 0 ? 0 : (shown - MinValue()) / range;
}

bool Progressor::Store(float& field, float to) const
{
    const float clamped = Clamp(to, minValue, maxValue);
    // The comparison uses the clamped number: setting 15 in a range of 0 to 10 that already holds
    // 10 changes nothing.
    return std::exchange(field, clamped) != clamped;
}

void Progressor::SetValueInternal(float to, Tell tell)
{
    if (!Store(value, to))
        return;
    const bool instant = animateValueMode == Mode::Instant;
    // Keeps the field in step, so that a later switch to another mode starts from what was shown.
    if (instant)
        animateValue = value;
    AnimateIfSmooth();

    if (tell != Tell::Nobody)
        UpdateProgressTarget();
    if (tell == Tell::Everyone) {
        NotifyValueAndProgressChanged();
        // In smooth mode the routine raises these events itself, at each step.
        if (instant)
            NotifyAnimateValueAndAnimateProgressChanged();
    }
}

void Progressor::SetAnimateValueInternal(float to, Tell tell)
{
    if (!Store(animateValue, to))
        return;
    // In smooth mode the displayed value sets off again from its new place towards the value.
    AnimateIfSmooth();
    if (tell != Tell::Nobody)
        UpdateProgressTarget();
    if (tell == Tell::Everyone)
        NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::SetValueAndAnimateValue(float to)
{
    SetValueAndAnimateValueSilent(to);
    NotifyValueAndProgressChanged();
    NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::SetValueAndAnimateValueSilent(float to)
{
    // Both calls tell nobody, so the targets are redrawn once. In smooth mode the first may start
    // the routine, but the fields are equal before its first wait ends, so it finishes without a
    // step.
    SetValueInternal(to, Tell::Nobody);
    SetAnimateValueInternal(to, Tell::Nobody);
    UpdateProgressTarget();
}

void Progressor::SetValue_Editor(float to)
{
    if (!Store(value, to))
        return;
    UpdateProgressTarget();
    NotifyValueAndProgressChanged();
}

void Progressor::SetAnimateValue_Editor(float to)
{
    if (!Store(animateValue, to))
        return;
    UpdateProgressTarget();
    NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::SetMinValueInternal(float to, Tell tell)
{
    if (std::exchange(minValue, to) != to)
        FitIntoRange(tell);
}

void Progressor::SetMaxValueInternal(float to, Tell tell)
{
    maxValue = to;
    FitIntoRange(tell);
}

void Progressor::FitIntoRange(Tell tell)
{
    // A reversed range moves nothing, which lets the ends be set one after the other. Going from
    // 0..1 to 5..10, the minimum first gives 5..1 and a value of 0.5 stays; once the maximum is
    // 10, it is pushed to 5.
    const auto outside = [this](float x) { return minValue <= maxValue && (x < minValue || x > maxValue); };
    const bool valueMoves = outside(value);
    if (valueMoves)
        SetValueInternal(value, Tell::Nobody);
    const bool animateValueMoves = outside(animateValue);
    if (animateValueMoves)
        SetAnimateValueInternal(animateValue, Tell::Nobody);

    UpdateProgressTarget();
    if (tell != Tell::Everyone)
        return;
    if (valueMoves)
        NotifyValueChanged();
    // A new range changes the fraction even when the value stays: 5 is 0.5 of 0..10 but 0.25 of
    // 0..20.
    NotifyProgressChanged();
    if (animateValueMoves)
        NotifyAnimateValueChanged();
    NotifyAnimateProgressChanged();
}

void Progressor::SetAnimateValueMode(Mode mode)
{
    if (std::exchange(animateValueMode, mode) == mode)
        return;
    if (mode == Mode::Smooth)
        StartAnimating();
    else
        animating.Stop();
    if (!IsKnown(mode))
        Log::Error("Not code for AnimateValueMode: {}", static_cast<int>(mode));
}

void Progressor::SetWholeNumbers(bool whole)
{
    if (std::exchange(wholeNumbers, whole) != whole)
        RedrawAndNotifyAll();
}

bool Progressor::AddProgressTarget(ProgressTarget& target)
{
    if (std::ranges::count(listProgressTarget, Ref<ProgressTarget>(target)) > 0)
        return false;
    listProgressTarget.emplace_back(target);
    target.UpdateTarget(*this);
    return true;
}

bool Progressor::RemoveProgressTarget(Ref<ProgressTarget> target)
{
    return std::erase(listProgressTarget, target) > 0;
}

void Progressor::ForeachListProgressTarget(const std::function<void(ProgressTarget&)>& action) const
{
    if (!action)
        return;
    // Iterates over a copy, so an action may attach or detach targets. One detached midway is
    // still visited in this pass.
    for (const Ref<ProgressTarget>& target : std::vector(listProgressTarget))
        action(*target);
}

void Progressor::UpdateProgressTarget() const
{
    Guarded([this] { ForeachListProgressTarget([this](ProgressTarget& target) { target.UpdateTarget(*this); }); });
}

void Progressor::NotifyValueAndProgressChanged() const
{
    NotifyValueChanged();
    NotifyProgressChanged();
}

void Progressor::NotifyAnimateValueAndAnimateProgressChanged() const
{
    NotifyAnimateValueChanged();
    NotifyAnimateProgressChanged();
}

void Progressor::RedrawAndNotifyAll() const
{
    UpdateProgressTarget();
    NotifyValueAndProgressChanged();
    NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::AnimateIfSmooth()
{
    if (animateValueMode == Mode::Smooth)
        StartAnimating();
    else if (!IsKnown(animateValueMode))
        Log::Error("Chưa code cho animate value này: {}", static_cast<int>(animateValueMode));
}

void Progressor::StartAnimating()
{
    // One routine is enough, as a running one reads the value afresh each frame and follows a new
    // goal without a restart.
    if (!animating.running() && value != animateValue)
        animating = StartRoutine(Animate());
}

Routine Progressor::Animate()
{
    // Waiting first lets the setter that started the routine finish its own redraw and events.
    co_await NextFrame{};
    while (animateValue != value) {
        // At speed 2 and a frame of 0.02 seconds the step is 0.04. The last step lands exactly on
        // the value, which the loop's exact comparison relies on.
        animateValue = MoveTowards(animateValue, value, animateValueSpeed * Time::deltaTime());
        UpdateProgressTarget();
        NotifyAnimateValueAndAnimateProgressChanged();
        co_await NextFrame{};
    }
}

}
