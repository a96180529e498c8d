/*
 * Builds the graph of a bout and holds what its states do. The usual round is lobby, pre_playing,
 * playing, pre_win, win, ask_revive, revive and back to the lobby. States that take time run a
 * routine which sets the finished trigger at its end. The stored death flag is set when the hit
 * points run out and cleared on revival, and it sends the lobby straight to ask_revive.
 */
#include "ads/core/ads_manager.h"
#include "data/records/mode_records.h"
#include "engine/tween/tween.h"
#include "framework/fsm/action_state.h"
#include "framework/fsm/fsm_center.h"
#include "game/character/bonko_explosion_model_free.h"
#include "game/popups/popup_overlay_all.h"
#include "game/torture/ragdoll_character.h"
#include "game/torture/torture_mode.h"
#include "game/torture/ui/reward_popups.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko::inline Thudley {
namespace {

constexpr float kRiseSeconds = 1;
/// In real time, from the burst until the revive screen begins to cover it.
constexpr float kBurstSeconds = 0.5f;

}

void TortureMode::InitMainGraph()
{
    // Emptied first, so that building again does not add the states twice.
    mainGraph.ClearGraph();
    FsmCenter::RegisterFsmGraph(*this, mainGraph, true, true, true);
    const auto state = [this](std::string name, float x, float y) -> ActionState& {
        return *mainGraph.AddNormalState<ActionState>(std::move(name), x, y);
    };
    state("lobby", -326, 45).RegisterOnStateEnter([this] { Lobby_OnStateEnter(); }).RegisterOnStateUpdate([this] {
        Lobby_OnStateUpdate();
    });
    state("pre_playing", -104, -89).RegisterOnStateEnter([this] { PrePlaying_OnStateEnter(); });
    state("playing", 9, -7)
        .RegisterOnStateEnter([this] { Playing_OnStateEnter(); })
        .RegisterOnStateUpdate([this] { Playing_OnStateUpdate(); })
        .RegisterOnStateExit([this] { Playing_OnStateExit(); });
    state("pre_win", 160, 65).RegisterOnStateEnter([this] { PreWin_OnStateEnter(); });
    state("win", 307, 157).RegisterOnStateEnter([this] { Win_OnStateEnter(); });
    state("ask_revive", 17, 279).RegisterOnStateEnter([this] { AskRevive_OnStateEnter(); }).RegisterOnStateExit([this] {
        AskRevive_OnStateExit();
    });
    state("revive", -165, 209).RegisterOnStateEnter([this] { Revive_OnStateEnter(); });

    mainGraph.AddTransition("lobby", "play", "pre_playing");
    // The shortcut for a player who left without reviving him: no rise, no play and no second
    // reward.
    mainGraph.AddTransition("lobby", "character_dead", "ask_revive");
    mainGraph.AddTransition("playing", "win", "pre_win");
    mainGraph.AddTransition("pre_win", "finished", "win");
    mainGraph.AddTransition("win", "finished", "ask_revive");
    mainGraph.AddTransition("pre_playing", "finished", "playing");
    mainGraph.AddTransition("ask_revive", "yes", "revive");
    mainGraph.AddTransition("revive", "finished", "lobby");
    mainGraph.SetEntryState("lobby");
}

bool TortureMode::IsAskingRevive() const
{
    // The name must stay the same as the one registered in InitMainGraph(), or the revive buttons
    // go dead.
    return mainGraph.CurrentStateName() == "ask_revive";
}

void TortureMode::Lobby_OnStateEnter()
{
    AnalyticsLogEventLibrary::PlayTorture();
    // Burst() left him switched off, so he is brought back before his joints and hit points are
    // reset.
    character->object().SetActive(true);
    character->ResetState();
    // At once: the bar was hidden half drained at the burst, and would refill before his eyes once he is up.
    hpProgressor->SetValueAndAnimateValue(hpProgressor->maxValue);
    character->Teleport(characterHidePos);
    characterExplosion->ResetState();
    characterExplosion->object().SetActive(false);
    weaponPlayerSpawner->SetEnabled(false);
    // The flag outlives the bout, so a ragdoll that burst on an earlier visit is still waiting to
    // be revived.
    if (TortureModeDI::IsDie())
        mainGraph.SetTrigger("character_dead");
}

void TortureMode::Lobby_OnStateUpdate()
{
    // Asked on every update, so that he does not rise behind the cover of a scene change.
    if (!SceneTransitioner::IsCovering())
        mainGraph.SetTrigger("play");
}

Routine TortureMode::Rise()
{
    InputBlock block;
    const Tween rise =
        tween::Value(this, characterHidePos, Vec3(0), kRiseSeconds, [this](Vec3 at) { character->Teleport(at); });
    // He moves with the physics steps because Teleport() also sets his rigid body. The easing
    // slows him towards the top: after half a second he is at about -1.17 of the way from -4 to 0.
    co_await rise.SetEase(Ease::OutSine).SetClock(TweenClock::PhysicsStep);
    // Released before the trigger, so that input is already free when play begins.
    block.Release();
    mainGraph.SetTriggerFinished();
}

void TortureMode::Playing_OnStateEnter()
{
    playingUI->SetActive(true);
    weaponPlayerSpawner->SetEnabled(true);
    // The exchange clears the flag as it reads it, so one paid revival brings one ad.
    if (std::exchange(needShowInterWhenStartPlaying, false))
        AdsManager::Interstitial().Show(kTortureAdPlace, "after_revive");
}

void TortureMode::Playing_OnStateUpdate()
{
    hpProgressor->SetProgress(character->CurrentHp() / character->MaxHp());
    if (character->CurrentHp() <= 0) {
        // Stored before the burst is shown, so leaving during it does not undo his death.
        TortureModeDI::SetIsDie(true);
        mainGraph.SetTrigger("win");
    }
}

void TortureMode::Playing_OnStateExit()
{
    playingUI->SetActive(false);
    // Automatic fire stops here too, or it would go on after the bout has ended.
    weaponAutoSpawner->StopAuto();
    weaponPlayerSpawner->SetEnabled(false);
}

Routine TortureMode::Burst()
{
    InputBlock block;
    character->object().SetActive(false);
    characterExplosion->object().SetActive(true);
    characterExplosion->Explosion();
    // Real seconds keep this wait the same when game time is slowed or stopped.
    co_await WaitRealSeconds{kBurstSeconds};

    // The screen opens without its offer, which AskRevive_OnStateEnter() shows once the reward
    // popup is done.
    reviveFeaturePanel->SetActive(false);
    reviveUI->Open();
    co_await WaitRealSeconds{reviveUI->openDuration};

    // The pieces go only after the revive screen has had its full opening time to cover them.
    characterExplosion->object().SetActive(false);
    block.Release();
    mainGraph.SetTriggerFinished();
}

Routine TortureMode::OfferReward()
{
    const Ref<Window> popup = PopupTortureRewardManager::GetWindow()->Window();
    popup->Open();
    // Goes on as soon as the popup starts to close; the second test catches one that has already
    // finished closing.
    co_await WaitUntil{[&] { return popup->IsClosing() || popup->IsClosed(); }};
    mainGraph.SetTriggerFinished();
}

void TortureMode::AskRevive_OnStateEnter()
{
    reviveFeaturePanel->SetActive(true);
    // After a burst the screen is open already, but on the way straight from the lobby nothing has
    // opened it yet.
    reviveUI->OpenImmediate();
}

void TortureMode::AskRevive_OnStateExit()
{
    reviveUI->Close();
}

void TortureMode::Revive_OnStateEnter()
{
    // Must come before the trigger: the lobby reads the flag as it is entered and would send him
    // back to ask_revive.
    TortureModeDI::SetIsDie(false);
    mainGraph.SetTriggerFinished();
}

}
