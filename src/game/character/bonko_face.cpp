/*
 * Builds and runs the mouth's state graph. A trigger named after a state leads there from any
 * state, and entering it starts the matching face animation. Chewing ends by the clock and
 * refusing by the end of its clip; both then fire the finished trigger, which leads back to idle.
 */
#include "game/character/bonko_face.h"

#include "engine/core/time.h"
#include "framework/fsm/action_state.h"
#include "framework/fsm/fsm_center.h"
#include "game/character/bonko_animation.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr float kChewSeconds = 2;

}

void BonkoFace::InitMainGraph()
{
    mainGraph.ClearGraph();
    FsmCenter::RegisterFsmGraph(*this, mainGraph, true, true);
    AddStates();
    // Without transitions to self, a second Chew during chewing would not enter the state again
    // and restart its timer.
    mainGraph.AddAnyState("any_state_1")->canTransitionToSelf = true;

    mainGraph.AddTransition("chew", "finished", "idle");
    mainGraph.AddTransition("refuse", "finished", "idle");
    for (const std::string_view state : {"idle", "open_mouth", "chew", "refuse"})
        mainGraph.AddTransition("any_state_1", state, state);
    mainGraph.SetEntryState("idle");
}

void BonkoFace::AddStates()
{
    mainGraph.AddNormalState<ActionState>("idle")->RegisterOnStateEnter([this] { animation().NoEat(); });
    mainGraph.AddNormalState<ActionState>("open_mouth")->RegisterOnStateEnter([this] { animation().WaitEat(); });

    const auto chew = mainGraph.AddNormalState<ActionState>("chew");
    chew->RegisterOnStateEnter([this] {
        animation().Eat();
        // Taken on each entry: a second bite 1.5 s into a chew moves its end to 3.5 s after the
        // first.
        timeStartChew = Time::time();
    });
    chew->RegisterOnStateUpdate([this] {
        if (Time::time() - timeStartChew > kChewSeconds)
            mainGraph.SetTriggerFinished();
    });

    const auto refuse = mainGraph.AddNormalState<ActionState>("refuse");
    refuse->RegisterOnStateEnter([this] { animation().Refuse(); });
    refuse->RegisterOnStateUpdate([this] {
        if (animation().IsRefuseFinished())
            mainGraph.SetTriggerFinished();
    });
}

}
