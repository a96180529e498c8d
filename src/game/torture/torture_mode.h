#pragma once

#include "framework/fsm/fsm_graph.h"
#include "framework/streams/global_stream.h"
#include "game/torture/coin_fx_movement.h"
#include "game/torture/ui/button_use_weapon_manager.h"
#include "game/torture/weapons/weapon_spawners.h"
#include "ui/widgets/progressor.h"
#include "ui/window/window.h"

namespace bonko {
class Canvas;
inline namespace CharacterSystem {
class BonkoExplosionModelFree;
}
inline namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}
}

namespace bonko::inline Thudley {

/// Runs the playground. In each bout the ragdoll rises, pays coins for every hit until he bursts, and waits to be
/// revived, if need be until the next visit.
class TortureMode : public Component {
public:
    /// Where the ragdoll waits before he rises.
    static constexpr Vec3 characterHidePos{0, -4, 0};
    static constexpr int priceReviveByCoin = 200;

    FsmGraph mainGraph;
    Ref<Camera> camera;
    Ref<RagdollCharacter> character;
    Ref<BonkoExplosionModelFree> characterExplosion;
    Ref<WeaponPlayerSpawner> weaponPlayerSpawner;
    Ref<WeaponAutoSpawner> weaponAutoSpawner;
    Ref<Button> buttonBack;
    Ref<ButtonUseWeaponManager> weaponItemUIManager;
    Ref<MoneyDisplayer> coinDisplayer;
    /// Shown only while he can be hit.
    Ref<Object> playingUI;
    Ref<Progressor> hpProgressor;
    Ref<Button> buttonAutoAllWeapon;
    Ref<Window> reviveUI;
    /// The part of the revive screen that waits for the reward popup to close.
    Ref<Object> reviveFeaturePanel;
    Ref<Button> buttonReviveByAds;
    Ref<Button> buttonReviveByCoin;
    Ref<Label> textPriceReviveByCoin;
    Prefab<CoinFxMovement> coinFxTemplate;

    /// For a developer's button; the game wires none.
    void ButtonUnlockAllWeapon_OnClick();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void SetCharacterColorByDevilMode();
    static void ApplyCheat();

    void ButtonBack_OnClick();
    void ButtonAutoAllWeapon_OnClick();
    void ButtonReviveByAds_OnClick();
    void ButtonReviveByCoin_OnClick();
    void OnSelectItemUI(ButtonUseWeapon& ui);

    void OnWeaponHit(const OnWeaponHitData& data);
    void PlayAddCoinFx(int coinAmount, Vec3 spawnPos);
    /// The point behind the coin counter that is as far from the camera as the hit.
    Vec3 GetCoinFxDestPos(Vec3 spawnPos) const;

    // The bout, in torture_mode_states.cpp.
    void InitMainGraph();
    /// The revive screen still takes taps while it fades out.
    bool IsAskingRevive() const;
    void Lobby_OnStateEnter();
    void Lobby_OnStateUpdate();
    void PrePlaying_OnStateEnter() { StartRoutine(Rise()); }
    void Playing_OnStateEnter();
    void Playing_OnStateUpdate();
    void Playing_OnStateExit();
    void PreWin_OnStateEnter() { StartRoutine(Burst()); }
    void Win_OnStateEnter() { StartRoutine(OfferReward()); }
    void AskRevive_OnStateEnter();
    void AskRevive_OnStateExit();
    void Revive_OnStateEnter();
    Routine Rise();
    Routine Burst();
    Routine OfferReward();

    Ref<Canvas> uiCanvas;
    Pool<CoinFxMovement> coinFxPool;
    bool needShowInterWhenStartPlaying = false;
};

/// The `where` of the playground's own ads.
inline constexpr std::string_view kTortureAdPlace = "torture_mode";

}
