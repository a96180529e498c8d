#include <algorithm>

#include "base/global.h"
#include "base/log.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace bonko {
namespace {

/// Plays every tween that is not a step of a sequence, in the order in which they were started.
class TweenRunner {
public:
    // Emptied first: what a callback has captured may reach for a tween as it is destroyed.
    ~TweenRunner() { std::exchange(tweens, {}); }

    Tween Start(std::shared_ptr<TweenState> tween) { return Tween(tweens.emplace_back(std::move(tween))); }

    void KillWhere(const std::function<bool(const TweenState&)>& matches)
    {
        for (const auto& tween : tweens)
            KillWithin(*tween, matches);
    }

private:
    static void KillWithin(TweenState& tween, const std::function<bool(const TweenState&)>& matches)
    {
        tween.ended = tween.ended || matches(tween);
        for (const TweenState::Step& step : tween.steps)
            KillWithin(*step.tween, matches);
    }

    void Play(bool physicsStep)
    {
        const float scaled = physicsStep ? Time::kPhysicsStep : Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        // Those that a callback starts wait for the next pass.
        for (size_t index = 0, count = tweens.size(); index < count; ++index) {
            TweenState& tween = *tweens[index];
            if ((tween.clock == TweenClock::PhysicsStep) != physicsStep || tween.nested || !tween.alive())
                continue;
            tween.elapsed += tween.clock == TweenClock::Unscaled ? unscaled : scaled;
            // One that throws would only throw again in every frame.
            if (!Guarded([&tween] { tween.Seek(tween.elapsed); }))
                tween.ended = true;
        }
    }

    void DropEnded()
    {
        // Freed only once the list is whole again, for the destructor's reason.
        std::vector<std::shared_ptr<TweenState>> dropped;
        for (auto& tween : tweens) {
            if (tween->nested || !tween->alive())
                dropped.push_back(std::move(tween));
        }
        if (!dropped.empty())
            std::erase(tweens, nullptr);
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
    PhaseHook physicsStep{Phase::PhysicsTweens, [this] { Play(true); }};
    PhaseHook frame{Phase::Tweens, [this] {
                        Play(false);
                        DropEnded();
                    }};
};

}

Tween tween::Custom(Owner owner, float seconds, std::function<Writer()> begin)
{
    auto state = std::make_shared<TweenState>(owner, std::max(0.0f, seconds));
    state->begin = std::move(begin);
    return Global<TweenRunner>().Start(std::move(state));
}

Tween tween::Sequence(Owner owner)
{
    return Custom(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween tween::Delay(Owner owner, float seconds, std::function<void()> call)
{
    return Custom(owner, seconds, nullptr).OnComplete(std::move(call));
}

void tween::Kill(Owner owner)
{
    if (TweenRunner* runner = ExistingGlobal<TweenRunner>(); runner && owner.id() != 0)
        runner->KillWhere([owner](const TweenState& tween) { return tween.IsOwnedBy(owner); });
}

void tween::KillById(std::string_view id)
{
    if (TweenRunner* runner = ExistingGlobal<TweenRunner>(); runner && !id.empty())
        runner->KillWhere([id](const TweenState& tween) { return tween.id == id; });
}

}
