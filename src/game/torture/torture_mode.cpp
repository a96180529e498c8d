/*
 * Connects the playground's buttons, weapon hits and coin display to the state graph that runs a
 * bout. Taps on the revive buttons end in a trigger for that graph, whereas weapon choice and
 * automatic fire go straight to the spawners. Each hit pays its coins at once and then sends
 * flying coins that make the counter catch up.
 */
#include "game/torture/torture_mode.h"

#include "ads/core/ads_manager.h"
#include "ads/core/rewarded_ad.h"
#include "data/items/weapon_di.h"
#include "data/items/weapon_table.h"
#include "data/money/money_di.h"
#include "data/money/money_displayer.h"
#include "data/records/bonko_di.h"
#include "engine/gui/canvas.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/projection.h"
#include "engine/render/camera.h"
#include "framework/pool/pool_manager.h"
#include "framework/util/camera_extension.h"
#include "framework/util/canvas_extension.h"
#include "game/character/bonko_explosion_model_free.h"
#include "game/character/devil_tint.h"
#include "game/cheat/cheat_utility.h"
#include "game/home/home_scene.h"
#include "game/torture/ragdoll_character.h"
#include "game/torture/torture_hide_ui.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/window/toasts/toast_multiple.h"

namespace bonko::inline Thudley {

void TortureMode::OnCreate()
{
    GlobalStream::Thudley::OnWeaponHit().SubscribeUntilDestroy(
        [this](const OnWeaponHitData& data) { OnWeaponHit(data); }, this);
    buttonBack->onClick.Add(this, &TortureMode::ButtonBack_OnClick);
    buttonAutoAllWeapon->onClick.Add(this, &TortureMode::ButtonAutoAllWeapon_OnClick);
    weaponItemUIManager->onSelectItemUI.Add(this, &TortureMode::OnSelectItemUI);
    // The table's first weapon is in hand until another is chosen, so the table must not be empty.
    weaponPlayerSpawner->weaponTemplate = WeaponTable::Rows().at(0)->Template();
    buttonReviveByAds->onClick.Add(this, &TortureMode::ButtonReviveByAds_OnClick);
    buttonReviveByCoin->onClick.Add(this, &TortureMode::ButtonReviveByCoin_OnClick);
    textPriceReviveByCoin->SetText(std::to_string(priceReviveByCoin));

    uiCanvas = coinDisplayer->object().GetInParent<Canvas>();
    coinFxPool = PoolManager::GetOrCreatePool(coinFxTemplate, coinFxTemplate);
    // Both screens start hidden; the states show them when their turn comes.
    playingUI->SetActive(false);
    reviveUI->CloseImmediate();
    InitMainGraph();
}

void TortureMode::OnFirstFrame()
{
    // The first state resets the ragdoll, which relies on the joint poses he records in his own
    // OnCreate. Starting the graph from OnCreate here could come before that.
    mainGraph.StartGraph();
    SetCharacterColorByDevilMode();
    ApplyCheat();
}

void TortureMode::SetCharacterColorByDevilMode()
{
    const Color color = DevilTint(BonkoDI::IsDevil());
    // The loose pieces take his place at the burst, so they need the same colour.
    character->SetColor(color);
    characterExplosion->SetColor(color);
}

void TortureMode::ApplyCheat()
{
    CheatUtility::ApplyHideSwitches(Update_HideAllUI_TortureMode, Update_HidePartUI_TortureMode);
}

void TortureMode::ButtonBack_OnClick()
{
    const auto goHome = [](const auto&) { LoadHomeScene(); };
    AdsManager::Interstitial().Show(kTortureAdPlace, "back").OnFinish(goHome, this);
}

void TortureMode::ButtonAutoAllWeapon_OnClick()
{
    if (weaponAutoSpawner->IsAutoRunning())
        return;
    // Asked before the ad is offered, so that nobody watches one and then has no gun to fire.
    if (!weaponAutoSpawner->IsUnlockAnyWeaponCanAuto()) {
        ToastMultiple::Show("you need to unlock at least one gun");
        return;
    }
    // The ad may end after the scene has gone, so the callback is tied to this component.
    OfferRewardedAd(kTortureAdPlace, "auto_fire", Owned(this, [this] { weaponAutoSpawner->StartAuto(); }));
}

void TortureMode::ButtonReviveByAds_OnClick()
{
    if (IsAskingRevive())
        OfferRewardedAd(kTortureAdPlace, "revive", Owned(this, [this] { mainGraph.SetTrigger("yes"); }));
}

void TortureMode::ButtonReviveByCoin_OnClick()
{
    // A tap on the fading revive screen, after the state has moved on, must not take the price a
    // second time.
    if (!IsAskingRevive())
        return;
    if (!MoneyDI::Coin().IsEnoughAmount(priceReviveByCoin)) {
        ToastMultiple::Show("You don't have enough coins");
        return;
    }
    MoneyDI::Coin().Minus(priceReviveByCoin);
    // Paying with coins skips the rewarded ad, and an interstitial follows when play starts again.
    // Reviving by ad leaves this unset.
    needShowInterWhenStartPlaying = true;
    mainGraph.SetTrigger("yes");
}

void TortureMode::ButtonUnlockAllWeapon_OnClick()
{
    // The stored unlocks are written first, then the buttons are brought into line with them.
    for (const auto& row : WeaponTable::Rows())
        WeaponDI::Unlock(row->id);
    weaponItemUIManager->UnlockAllItemUI();
}

void TortureMode::OnSelectItemUI(ButtonUseWeapon& ui)
{
    const Prefab<Weapon> chosen = WeaponTable::GetTemplate(ui.Id());
    // Tapping the weapon already in hand changes nothing and is not logged as a choice.
    if (chosen == weaponPlayerSpawner->weaponTemplate)
        return;
    weaponPlayerSpawner->weaponTemplate = chosen;
    AnalyticsLogEventLibrary::SelectWeapon(chosen.name());
}

void TortureMode::OnWeaponHit(const OnWeaponHitData& data)
{
    // The money is booked before any coin flies. The effect below touches just the display, so
    // cutting it short costs the player nothing.
    MoneyDI::Coin().Plus(data.coinReward);
    PlayAddCoinFx(data.coinReward, data.hitPos);
}

void TortureMode::PlayAddCoinFx(int coinAmount, Vec3 spawnPos)
{
    // With no coin to arrive, nothing would ever end the counter's custom effect begun below.
    if (coinAmount <= 0)
        return;
    const Vec3 destination = GetCoinFxDestPos(spawnPos);
    coinDisplayer->BeginCustomPlusEffect();
    // The coins share one count through the pointer; a plain number would be copied with the
    // callback. For 3 coins the counter goes up by 1 at each arrival, and the third ends the
    // effect.
    const auto onCompleted = Owned(coinDisplayer, [counter = coinDisplayer, left = std::make_shared<int>(coinAmount)] {
        counter->PlusAnimationAmount(1);
        if (--*left == 0)
            counter->EndCustomPlusEffect();
    });
    for (int count = 0; count < coinAmount; ++count) {
        const Ref<CoinFxMovement> coin = coinFxPool.GetOut(spawnPos);
        coin->pool = coinFxPool;
        coin->MoveToPos(destination, onCompleted);
    }
}

Vec3 TortureMode::GetCoinFxDestPos(Vec3 spawnPos) const
{
    // Two cameras are involved: the canvas's own gives the counter's place on the screen, and the
    // scene's turns that back into a point in the world.
    const Vec2 counter = WorldToScreen(CanvasExtension::GetRenderCamera(*uiCanvas), coinDisplayer->object().position());
    return camera->ScreenToWorldPoint(Vec3(counter, CameraExtension::CalculateDeptOfPos(*camera, spawnPos)));
}

}
