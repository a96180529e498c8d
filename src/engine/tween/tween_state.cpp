#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>

#include "base/log.h"

namespace bonko {
namespace {

/// Frame times are floats, so their sum falls a hair short of a duration that they were meant to fill.
constexpr double kRounding = 1e-5;

}

bool TweenState::ownersAlive() const
{
    return owner.alive() && std::ranges::all_of(furtherOwners, &Owner::alive);
}

bool TweenState::IsOwnedBy(Owner candidate) const
{
    return owner == candidate || std::ranges::count(furtherOwners, candidate) > 0;
}

double TweenState::totalDuration() const
{
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::Adopt(double start, std::shared_ptr<TweenState> step)
{
    step->nested = true;
    duration = std::max(duration, start + step->totalDuration());
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, std::move(step)});
}

void TweenState::Seek(double time)
{
    const double total = totalDuration();
    const bool complete = time >= total - kRounding;
    const bool early = time < delay - kRounding;
    const double target = early ? kBeforeStart : std::max((complete ? total : time) - delay, 0.0);
    if (std::exchange(played, target) == target)
        return;
    if (begin && !write)
        write = begin();

    int pass = 0;
    double progress = 0;
    if (!early && (complete || duration <= 0)) {
        pass = std::max(loops - 1, 0);
        progress = 1;
    } else if (!early) {
        pass = static_cast<int>(target / duration);
        progress = target / duration - pass;
    }
    WalkSequenceTo(pass);
    Show(pass, progress);
    if (early)
        SeekSteps(kBeforeStart);

    for (const auto& call : onUpdate) {
        if (alive())
            call();
    }
    if (complete && alive())
        Complete();
}

void TweenState::Complete()
{
    // Its handles already read as stale inside these calls. A step lives on: its sequence may play it again.
    ended = !nested;
    for (const auto& call : onComplete) {
        if (ownersAlive())
            Guarded(call);
    }
}

float TweenState::Eased(double progress) const
{
    const auto t = static_cast<float>(progress);
    if (easeCurve.empty() || t <= 0 || t >= 1)
        return Evaluate(ease, t);
    return easeCurve.Evaluate(t * easeCurve.keys().back().time);
}

/// Plays out each pass that is left behind, so that a long frame skips no step and no call.
void TweenState::WalkSequenceTo(int pass)
{
    while (!steps.empty() && currentPass != pass) {
        const bool onward = pass > currentPass;
        Show(currentPass, onward ? 1 : 0);
        currentPass += onward ? 1 : -1;
        if (onward && loopMode == LoopMode::Restart)
            SeekSteps(kBeforeStart);
    }
}

void TweenState::Show(int pass, double progress)
{
    if (RunsBackwards(pass))
        progress = 1 - progress;
    if (write)
        write(Eased(progress));
    else if (std::isinf(duration)) // One of its steps loops for ever, so it has no progress to speak of.
        SeekSteps(played);
    else
        SeekSteps(duration * (ease == Ease::Linear && easeCurve.empty() ? progress : Eased(progress)));
}

void TweenState::SeekSteps(double time)
{
    // Going back, the earliest step must have the last word on a value that several of them write.
    const bool backwards = time < std::exchange(stepsShownAt, time);
    for (size_t i = 0; i < steps.size() && alive(); ++i) {
        const Step& step = steps[backwards ? steps.size() - 1 - i : i];
        if (step.tween->alive())
            step.tween->Seek(time - step.start);
    }
}

}
