#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "framework/fsm/fsm_graph.h"
#include "reactive/disposable.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class Label;
}

namespace bonko::inline GameModeSystem {

/// What tells the endless mini-games apart in their records: the ads, the analytics and the stored best.
struct EndlessRunNames {
    /// The `where` of the mode's interstitials.
    std::string_view adWhere;
    void (*logPlay)();
    int (*highScore)();
    void (*setHighScoreIfGreater)(int);
};

/// The run that the endless mini-games share: a lobby that waits for a tap, play that scores until a crash, one
/// revive per run by a rewarded ad, and the lose popup that pays the score, then a replay or the way home.
/// A mode fills in its character, its spawners and its rewards.
class EndlessRunMode : public Component {
public:
    FsmGraph mainGraph;
    Ref<Object> tapToStartUI, lobbyUI;
    Ref<Label> textScore;
    /// Shows the stored best in the lobby; may be none.
    Ref<Label> textBest;
    /// Any may be none.
    std::shared_ptr<AudioAsset> collectSfx, impactWallSfx;
    /// Answers the tap that sets him going, from the lobby and after a revive.
    std::shared_ptr<AudioAsset> startSfx;
    int score = 0;
    int reviveCount = 0;
    /// The character's two contact subscriptions, which live only while playing.
    Disposables characterEventDisposables;

    /// Shows it as a plain decimal.
    void SetScore(int newScore);

protected:
    explicit EndlessRunMode(EndlessRunNames names) : names(names) {}

    void OnCreate() override { InitMainGraph(); }
    void OnFirstFrame() override;

    // What each mode does in the shared states.
    /// Puts the character back at the start, frozen, in the saved devil form.
    virtual void ResetCharacter() = 0;
    virtual void ClearAndPrewarm_AllCellSpawner() = 0;
    virtual void SpawnMoreAndDestroy_DependTargetPoint_AllCellSpawner() = 0;
    /// Subscribes the two contact handlers into `characterEventDisposables`.
    virtual void SubscribeCharacterEvents() = 0;
    virtual void UnFreezeCharacter() = 0;
    /// Every frame of play, after the spawners.
    virtual void OnPlayingUpdate() {}
    /// Freezes the character between the obstacles that it crashed into and the next.
    virtual void PlaceForRevive() = 0;
    /// The happiness that a run of this score earns.
    virtual float HappyReward(int runScore) const = 0;
    virtual void ApplyCheat() = 0;

    /// The mode's character crashed: the run ends.
    void Lose() { mainGraph.SetTrigger("lose"); }
    /// One point, with its sound.
    void Collect();
    /// A tap that went down in this frame, anywhere but on the cover of a scene change.
    static bool PrimaryPointerDown();

private:
    void InitMainGraph();
    void Lobby_OnStateEnter();
    void Lobby_OnStateExit();
    void Lobby_OnStateUpdate();
    void Playing_OnStateEnter();
    void Playing_OnStateExit();
    void Playing_OnStateUpdate();
    void PreLose_OnStateEnter() { StartRoutine(PreLose()); }
    void AskRevive_OnStateEnter();
    void Revive_OnStateEnter();
    void WaitTap_OnStateEnter();
    void WaitTap_OnStateExit();
    void WaitTap_OnStateUpdate();
    void Lose_OnStateEnter();
    void ReturnToHome_OnStateEnter();
    Routine PreLose();

    EndlessRunNames names;
};

}
