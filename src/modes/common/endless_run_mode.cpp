/*
 * Runs an endless mini-game as a state graph, with the mode's own character and spawners behind
 * virtual calls. The usual path is lobby, playing, pre_lose, ask_revive and lose, then the lobby
 * again or home; a revive leads through revive and wait_tap back into playing. States move on by
 * setting a trigger that names a transition in InitMainGraph. Entering the lobby resets score and
 * reviveCount, and a revive bypasses the lobby, so both last through it.
 */
#include "modes/common/endless_run_mode.h"

#include <string>

#include "ads/core/ads_manager.h"
#include "data/money/money_di.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/input/input.h"
#include "framework/fsm/action_state.h"
#include "framework/fsm/fsm_center.h"
#include "game/home/home_scene.h"
#include "game/popups/popup_ask_revive_manager.h"
#include "game/popups/popup_overlay_all.h"
#include "game/popups/result_popups.h"
#include "ui/audio/audio_asset.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko::inline GameModeSystem {
namespace {

/// In real time, from the crash until the revive is offered: long enough to see it.
constexpr float kPreLoseSeconds = 1.5f;

}

void EndlessRunMode::OnFirstFrame()
{
    mainGraph.StartGraph();
    ApplyCheat();
}

void EndlessRunMode::SetScore(int newScore)
{
    score = newScore;
    textScore->SetText(std::to_string(newScore));
}

void EndlessRunMode::Collect()
{
    SetScore(score + 1);
    PlayIfSet(collectSfx);
}

bool EndlessRunMode::PrimaryPointerDown()
{
    // A tap on the loading cover, as a player gives to hurry it, would start the run unseen behind it.
    return Input::pointerDown() && !SceneTransitioner::IsCovering();
}

void EndlessRunMode::InitMainGraph()
{
    mainGraph.ClearGraph();
    FsmCenter::RegisterFsmGraph(*this, mainGraph, true, true, true, false);
    const auto state = [this](std::string name, float x, float y) -> ActionState& {
        return *mainGraph.AddNormalState<ActionState>(std::move(name), x, y);
    };
    state("lobby", -472, -247)
        .RegisterOnStateEnter([this] { Lobby_OnStateEnter(); })
        .RegisterOnStateExit([this] { Lobby_OnStateExit(); })
        .RegisterOnStateUpdate([this] { Lobby_OnStateUpdate(); });
    state("playing", -304, -157)
        .RegisterOnStateEnter([this] { Playing_OnStateEnter(); })
        .RegisterOnStateExit([this] { Playing_OnStateExit(); })
        .RegisterOnStateUpdate([this] { Playing_OnStateUpdate(); });
    state("ask_revive", 155, 134).RegisterOnStateEnter([this] { AskRevive_OnStateEnter(); });
    state("lose", -38, 278).RegisterOnStateEnter([this] { Lose_OnStateEnter(); });
    state("return_to_home", -376, 386).RegisterOnStateEnter([this] { ReturnToHome_OnStateEnter(); });
    state("revive", -42, 64).RegisterOnStateEnter([this] { Revive_OnStateEnter(); });
    state("wait_tap", -176, -21)
        .RegisterOnStateEnter([this] { WaitTap_OnStateEnter(); })
        .RegisterOnStateExit([this] { WaitTap_OnStateExit(); })
        .RegisterOnStateUpdate([this] { WaitTap_OnStateUpdate(); });
    state("pre_lose", -8, -91).RegisterOnStateEnter([this] { PreLose_OnStateEnter(); });

    mainGraph.AddTransition("lobby", "play", "playing");
    // Here "lose" is the trigger that Lose() sets, not the state of that name, which is reached
    // later from ask_revive.
    mainGraph.AddTransition("playing", "lose", "pre_lose");
    mainGraph.AddTransition("ask_revive", "yes", "revive");
    mainGraph.AddTransition("ask_revive", "no", "lose");
    mainGraph.AddTransition("lose", "replay", "lobby");
    mainGraph.AddTransition("lose", "return_to_home", "return_to_home");
    mainGraph.AddTransition("revive", "finished", "wait_tap");
    mainGraph.AddTransition("wait_tap", "finished", "playing");
    mainGraph.AddTransition("pre_lose", "finished", "ask_revive");
    mainGraph.SetEntryState("lobby");
}

void EndlessRunMode::Lobby_OnStateEnter()
{
    // Logs a play on entering the lobby, before the tap: the first entry and every replay count, a
    // revive does not.
    names.logPlay();
    lobbyUI->SetActive(true);
    tapToStartUI->SetActive(true);
    reviveCount = 0;
    SetScore(0);
    if (textBest)
        textBest->SetText("Best " + std::to_string(names.highScore()));
    ResetCharacter();
    ClearAndPrewarm_AllCellSpawner();
}

void EndlessRunMode::Lobby_OnStateExit()
{
    lobbyUI->SetActive(false);
    tapToStartUI->SetActive(false);
}

void EndlessRunMode::Lobby_OnStateUpdate()
{
    if (PrimaryPointerDown())
        mainGraph.SetTrigger("play");
}

void EndlessRunMode::Playing_OnStateEnter()
{
    // Subscribed before the body is let go, so that its first contact is not missed.
    SubscribeCharacterEvents();
    UnFreezeCharacter();
    PlayIfSet(startSfx);
}

void EndlessRunMode::Playing_OnStateExit()
{
    // Nothing here freezes the body after a crash, so it may touch more things. Without the
    // subscriptions those contacts neither score nor crash again.
    characterEventDisposables.Dispose();
}

void EndlessRunMode::Playing_OnStateUpdate()
{
    SpawnMoreAndDestroy_DependTargetPoint_AllCellSpawner();
    OnPlayingUpdate();
}

Routine EndlessRunMode::PreLose()
{
    co_await HoldInputFor(kPreLoseSeconds);
    mainGraph.SetTriggerFinished();
}

void EndlessRunMode::AskRevive_OnStateEnter()
{
    // Once a revive has been taken, the next crash answers "no" by itself and goes to lose without
    // the popup.
    if (reviveCount > 0) {
        mainGraph.SetTrigger("no");
        return;
    }
    const Ref<PopupAskReviveManager> popup = PopupAskReviveManager::GetWindow();
    popup->Window()->Open();
    // Owned ties the callback to this mode, which it uses through `this` when the player answers
    // later.
    popup->revive = Owned(this, [this, popup] {
        ++reviveCount;
        mainGraph.SetTrigger("yes");
        popup->Window()->Close();
    });
    popup->noRevive = Owned(this, [this, popup] {
        mainGraph.SetTrigger("no");
        popup->Window()->Close();
    });
}

void EndlessRunMode::Revive_OnStateEnter()
{
    // Leaves the character frozen: wait_tap holds until a tap, and entering playing then
    // subscribes and unfreezes it again.
    PlaceForRevive();
    mainGraph.SetTriggerFinished();
}

void EndlessRunMode::WaitTap_OnStateEnter()
{
    tapToStartUI->SetActive(true);
}

void EndlessRunMode::WaitTap_OnStateExit()
{
    tapToStartUI->SetActive(false);
}

void EndlessRunMode::WaitTap_OnStateUpdate()
{
    if (PrimaryPointerDown())
        mainGraph.SetTriggerFinished();
}

void EndlessRunMode::Lose_OnStateEnter()
{
    // Read before the new best is stored, since the popup gets the old one: with a best of 12 and
    // a score of 15, 15 is stored and the popup receives 12.
    const int old = names.highScore();
    if (old < score)
        names.setHighScoreIfGreater(score);
    // Paid on entry, one coin per point, so neither the popup's buttons nor the ads behind them
    // change what is earned.
    MoneyDI::Coin().Plus(score);
    BonkoDI::IncreaseStat("happy", HappyReward(score));

    const Ref<PopupLoseManager> popup = PopupLoseManager::GetWindow();
    popup->coin = popup->score = score;
    popup->highScore = old;
    // Copies popup and trigger, as the callback runs after this method has returned. The trigger
    // is a view, so pass a literal. The ad's result is ignored, so the game moves on whatever that
    // result is.
    const auto closeAndTrigger = [this, popup](std::string_view trigger) {
        return Owned(this, [this, popup, trigger](const auto&) {
            popup->Window()->Close();
            mainGraph.SetTrigger(trigger);
        });
    };
    popup->returnToHome_Once = Owned(this, [this, closeAndTrigger] {
        // The popup stays open until the ad has finished; only then does it close and the state
        // change.
        AdsManager::Interstitial().Show(names.adWhere, "return_to_home").OnFinish(closeAndTrigger("return_to_home"));
    });
    popup->replay_Once = Owned(this, [this, closeAndTrigger] {
        AdsManager::Interstitial().Show(names.adWhere, "replay").OnFinish(closeAndTrigger("replay"));
    });
    popup->Window()->Open();
}

void EndlessRunMode::ReturnToHome_OnStateEnter()
{
    LoadHomeScene();
}

}
