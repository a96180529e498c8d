#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace bonko {

/// Where one layer of an animator stands in its states. Knows nothing of objects or poses.
class LayerPlayback {
public:
    using Parameters = std::span<AnimatorController::Parameter>;

    /// One visit to a state.
    struct Visit {
        int state = 0;
        /// In plays of the state.
        double normalizedTime = 0;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        /// No time has passed in it, so an event at its very start is still to come.
        bool fresh = true;

        /// How much of the earlier visits it covers, 0..1.
        float share() const;
    };

    explicit LayerPlayback(const AnimatorController::Layer& layer);

    float weight;

    const AnimatorController::Layer& layer() const { return *definition; }
    /// The current state first, then those that are fading in over it.
    std::span<const Visit> visits() const { return stack; }

    /// Back to the start of the first state.
    void Restart();
    /// Begins a visit: at once, or fading in over whatever shows now.
    void Enter(int state, double normalizedTime = 0, float fadeSeconds = 0);
    /// Drops any fade and is in that state, which goes on from where it is if it was playing.
    void Continue(int state);
    /// Moves on, takes at most one transition, and adds the clip events that it passed to `events`.
    void Advance(float seconds, Parameters parameters, std::vector<std::string>& events);
    /// The state last entered, if that has happened since this was last asked.
    std::optional<int> TakeEntered() { return std::exchange(entered, std::nullopt); }

private:
    void DropCoveredVisits();
    bool TryTransitions(std::span<const AnimatorController::Transition> transitions, Parameters parameters,
                        bool mayReenter);

    const AnimatorController::Layer* definition;
    std::vector<Visit> stack;
    std::optional<int> entered;
};

}
