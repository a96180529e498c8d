/*
 * Implements the handle through which a running tween is set up, stopped or put into a sequence.
 * The handle holds only a weak pointer, so setters do nothing once the state has gone. `Append`,
 * `Join` and the interval and callback steps all end in `Insert`, which hands the step to the
 * sequence.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace bonko {

// The lock keeps the state alive while `change` runs. `change` runs before this returns, which is
// why callers may capture their arguments by reference.
template <class Change>
Tween Tween::With(Change change) const
{
    if (const auto live = state.lock())
        change(*live);
    return *this;
}

bool Tween::running() const
{
    const auto live = state.lock();
    return live && live->alive();
}

void Tween::Kill() const
{
    With([](TweenState& tween) { tween.ended = true; });
}

Tween Tween::SetEase(Ease ease) const
{
    return With([ease](TweenState& tween) {
        tween.ease = ease;
        // Removes the curve of an earlier call, so that it does not outlast the choice of a plain
        // ease.
        tween.easeCurve = {};
    });
}

Tween Tween::SetEase(const Curve& curve) const
{
    return With([&curve](TweenState& tween) { tween.easeCurve = curve; });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([seconds](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const
{
    return With([count, mode](TweenState& tween) {
        // A count of 0 still makes one pass, and all negative counts mean forever.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopMode = mode;
    });
}

Tween Tween::SetClock(TweenClock clock) const
{
    return With([clock](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::SetId(std::string id) const
{
    return With([&id](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::BindTo(Owner owner) const
{
    return With([owner](TweenState& tween) { tween.furtherOwners.push_back(owner); });
}

Tween Tween::OnUpdate(std::function<void()> call) const
{
    // An empty function is not stored, since calling one throws.
    return call ? With([&call](TweenState& tween) { tween.onUpdate.push_back(std::move(call)); }) : *this;
}

Tween Tween::OnComplete(std::function<void()> call) const
{
    return call ? With([&call](TweenState& tween) { tween.onComplete.push_back(std::move(call)); }) : *this;
}

Tween Tween::Append(const Tween& step) const
{
    // Marks the present end before the step is added. On a sequence 2 seconds long the step goes
    // in at 2, and a `Join` after it uses 2 again.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const
{
    const auto sequence = state.lock();
    return Insert(sequence ? static_cast<float>(sequence->lastAppendedAt) : 0, step);
}

Tween Tween::Insert(float atSeconds, const Tween& step) const
{
    const auto sequence = state.lock();
    const auto adopted = step.state.lock();
    if (!sequence) {
        // Without its sequence the step would otherwise run on its own.
        step.Kill();
    } else if (adopted) {
        // A state with a `begin` is an ordinary tween. A step that has already gone is passed over
        // without an error.
        if (sequence->begin || adopted->nested || adopted == sequence)
            throw std::logic_error("Only a sequence takes steps, and a step goes into one sequence only");
        sequence->Adopt(std::max(atSeconds, 0.0f), adopted);
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    return Append(tween::Delay(Owner::Nobody(), seconds, nullptr));
}

Tween Tween::AppendCallback(std::function<void()> call) const
{
    return Append(tween::Delay(Owner::Nobody(), 0, std::move(call)));
}

int tween::detail::Blend(int from, int to, float progress)
{
    // Widened to double because the difference of two ints can overflow. Rounds to the nearest: 0
    // to 5 at 0.5 gives 3.
    return static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * progress));
}

Quat tween::detail::Blend(Quat from, Quat to, float progress)
{
    // The ends are returned untouched, so the last write is exact; in between, normalizing removes
    // rounding drift in the length.
    return progress == 0 ? from : progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress));
}

}
