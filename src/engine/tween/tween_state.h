#pragma once

#include <list>
#include <vector>

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace bonko {

/// One tween or sequence: a function of time, which can be played forwards and backwards. Private to this folder.
struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    TweenState(Owner owner, double duration) : owner(owner), duration(duration) {}

    bool alive() const { return !ended && ownersAlive(); }
    bool IsOwnedBy(Owner candidate) const;
    /// With its delay and all its loops; infinite when it loops for ever.
    double totalDuration() const;

    /// Writes the values for `time` seconds after it was started, and makes the calls that lie on the way there.
    void Seek(double time);
    /// Takes a tween over as a step of this sequence.
    void Adopt(double start, std::shared_ptr<TweenState> step);

    Owner owner;
    std::vector<Owner> furtherOwners;
    std::string id;
    TweenClock clock = TweenClock::Scaled;
    /// Of one loop.
    double duration;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    /// Replaces `ease` unless it is empty.
    Curve easeCurve;

    /// None for a sequence.
    std::function<tween::Writer()> begin;
    // Lists, because a call may add another while it runs.
    std::list<std::function<void()>> onUpdate;
    std::list<std::function<void()>> onComplete;

    /// In order of their starts.
    std::vector<Step> steps;
    double lastAppendedAt = 0;

    /// How long the runner has played it.
    double elapsed = 0;
    bool ended = false;
    /// A sequence plays it, not the runner.
    bool nested = false;

private:
    static constexpr double kBeforeStart = -1;

    bool ownersAlive() const;
    float Eased(double progress) const;
    bool RunsBackwards(int pass) const { return loopMode == LoopMode::Yoyo && pass % 2 == 1; }
    void WalkSequenceTo(int pass);
    void Show(int pass, double progress);
    void SeekSteps(double time);
    void Complete();

    tween::Writer write;
    double played = kBeforeStart;
    double stepsShownAt = kBeforeStart;
    int currentPass = 0;
};

}
