/*
 * Keeps a stack of visits to states, the settled one at the bottom and later ones fading in above
 * it. `Advance` moves all their clocks, collects events, drops what is fully covered and then
 * tries the transitions, which go through `Enter`. The stack is never empty once constructed, and
 * the functions here rely on that when they use its front and back.
 */
#include "engine/animation/layer_playback.h"

#include "base/math.h"
#include "engine/animation/animation_clip.h"

namespace bonko {
namespace {

/// Each event at most once, however many loops were skipped.
void CollectEvents(const AnimationClip& clip, const LayerPlayback::Visit& before, double until,
                   std::vector<std::string>& events)
{
    for (const AnimationClip::Moment& event : clip.events) {
        const double phase = event.time / clip.seconds;
        // The last time the event came up, in plays. For an event at 0.25 and a step from 0.9 to
        // 2.5 this is 0.25 + floor(2.25) = 2.25, so it is reported once although 1.25 was passed
        // too.
        const double latest = clip.loop ? phase + std::floor(until - phase) : phase;
        if (latest <= until && (latest > before.normalizedTime || (before.fresh && latest == before.normalizedTime)))
            events.push_back(event.name);
    }
}

}

float LayerPlayback::Visit::share() const
{
    // A fade of 0 seconds takes the first branch, which also avoids dividing 0 by 0.
    return fadeElapsed >= fadeSeconds ? 1 : fadeElapsed / fadeSeconds;
}

LayerPlayback::LayerPlayback(const AnimatorController::Layer& layer) : weight(layer.weight), definition(&layer)
{
    Restart();
}

void LayerPlayback::Restart()
{
    Enter(0);
}

void LayerPlayback::Enter(int state, double normalizedTime, float fadeSeconds)
{
    // A fade that has not begun shows nothing, so requests made while time stands still do not pile up.
    if (stack.size() > 1 && stack.back().share() == 0)
        stack.pop_back();
    stack.push_back({.state = state, .normalizedTime = normalizedTime, .fadeSeconds = fadeSeconds});
    // Without a fade the new visit has a share of 1 already, so this removes everything under it.
    DropCoveredVisits();
    entered = state;
}

void LayerPlayback::Continue(int state)
{
    if (stack.back().state == state) {
        stack.back().fadeSeconds = 0;
        DropCoveredVisits();
    } else {
        // When the state is the one being faded out, its time is carried over, so it goes on and
        // does not start again.
        const bool current = stack.front().state == state;
        Enter(state, current ? stack.front().normalizedTime : 0);
    }
}

void LayerPlayback::Advance(float seconds, Parameters parameters, std::vector<std::string>& events)
{
    for (Visit& visit : stack) {
        const AnimatorController::State& state = definition->states[visit.state];
        const double until = state.timeParameter >= 0 ? parameters[state.timeParameter].value
                                                      : visit.normalizedTime + seconds * state.speed / state.seconds();
        if (seconds > 0) {
            // Just the newest visit reports events; states that are fading out and layers without
            // weight stay silent.
            if (state.clip && weight > 0 && &visit == &stack.back())
                CollectEvents(*state.clip, visit, until, events);
            visit.fresh = false;
        }
        visit.normalizedTime = until;
        // Fades progress even when time runs backwards.
        visit.fadeElapsed += std::abs(seconds);
    }
    DropCoveredVisits();

    if (!TryTransitions(definition->fromAnyState, parameters, false))
        TryTransitions(definition->states[stack.back().state].transitions, parameters, true);
}

void LayerPlayback::DropCoveredVisits()
{
    // Searched from the top, as the latest full visit hides all below it. With shares 1, 0.4, 1,
    // 0.3 the first two go.
    for (size_t index = stack.size() - 1; index > 0; --index) {
        if (stack[index].share() >= 1) {
            stack.erase(stack.begin(), stack.begin() + std::ptrdiff_t(index));
            return;
        }
    }
}

bool LayerPlayback::TryTransitions(std::span<const AnimatorController::Transition> transitions, Parameters parameters,
                                   bool mayReenter)
{
    for (const AnimatorController::Transition& transition : transitions) {
        AnimatorController::Parameter* condition =
            transition.parameter >= 0 ? &parameters[transition.parameter] : nullptr;
        const bool triggered = condition && condition->trigger;
        if (stack.back().normalizedTime < transition.after ||
            (condition && (condition->value != 0) == transition.negated))
            continue;
        // A condition that stays true would otherwise restart its state on every frame.
        if (transition.to == stack.back().state && !mayReenter && !triggered)
            continue;
        // Used up by the transition that is taken, not by one that was skipped above because its
        // time had not come.
        if (triggered)
            condition->value = 0;
        Enter(transition.to, 0, transition.fadeSeconds);
        return true;
    }
    return false;
}

}
