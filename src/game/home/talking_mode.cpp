/*
 * Connects the home's buttons and the character's events to the rooms, the popup and the saved
 * flags. A stat button or an arrow switches the room, then reports it and asks for an
 * interstitial. Poison hides the interface and sets the dead flag; the end of the death starts a
 * wait, after which the popup offers revival. Reviving passes through a rewarded ad, and only when
 * the character has finished coming back do the flags change and the interface return.
 */
#include "game/home/talking_mode.h"

#include "ads/core/ads_manager.h"
#include "ads/core/rewarded_ad.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "framework/streams/global_stream.h"
#include "game/character/bonko.h"
#include "game/cheat/cheat_utility.h"
#include "game/home/button_on_off_bonko_voice_parody.h"
#include "game/home/home_ui_hiding.h"
#include "game/home/rooms/bonko_room_manager.h"
#include "game/home/stats/group_button_bonko_stat.h"
#include "game/popups/popup_bonko_die_manager.h"
#include "game/torture/torture_scene.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/window/window.h"

namespace bonko {

namespace {

constexpr const char* kAdPlace = "talking_mode";
/// Real seconds from his bursting to the popup, and that the popup takes to open.
constexpr float kMourningSeconds = 1;
constexpr float kDiePopupOpenSeconds = 1.5f;

// Called for switches that the player makes, not for the room set up on the first frame, so
// entering the home neither logs a room nor asks for an ad here.
void ReportRoomSwitch(const std::string& statId)
{
    AnalyticsLogEventLibrary::SelectRoom(statId);
    AdsManager::Interstitial().Show(kAdPlace, "switch_room");
}

}

void TalkingMode::OnCreate()
{
    groupButtonStat->OnButtonSelected.Add(this, &TalkingMode::GroupButtonStat_OnSelected);
    buttonPrevRoom->onClick.Add(this, &TalkingMode::ButtonPrevRoom_OnClick);
    buttonNextRoom->onClick.Add(this, &TalkingMode::ButtonNextRoom_OnClick);
    buttonTortureMode->onClick.Add(this, &TalkingMode::ButtonTorture_OnClick);
    buttonOnOffBonkoVoiceParody->character = bonko;
    // The rooms act on this reference, as the bed room does when it puts him to sleep, so they
    // need it before their buttons can be used.
    roomManager->SetCharacterForAllRoom(bonko);
    popupBonkoDie->Revive.Add(this, &TalkingMode::OnWantReviveBonko);

    namespace GamePlay = GlobalStream::GamePlay;
    GamePlay::OnBonkoEatPoison().SubscribeUntilDestroy([this] { OnBonkoEatPoison(); }, this);
    GamePlay::OnBonkoDieCompleted().SubscribeUntilDestroy([this] { OnBonkoDieCompleted(); }, this);
    GamePlay::OnBonkoHealingCompleted().SubscribeUntilDestroy([this] { OnBonkoHealing(); }, this);
    GamePlay::OnBonkoRevertDieCompleted().SubscribeUntilDestroy([this] { OnBonkoRevertDieCompleted(); }, this);
}

void TalkingMode::OnFirstFrame()
{
    bonko->SetCleanProgress(BonkoDI::GetStatProgress(BonkoStatIdDefine::clean));
    // He may have died before this scene was loaded. The dead state is then rebuilt at once,
    // without the death animation or the mourning wait: interface hidden, popup open, eat room
    // shown.
    if (BonkoDI::IsDie()) {
        SetupUiForBonkoDie();
        groupButtonStat->SelectButtonSilent(BonkoStatIdDefine::eat);
        roomManager->SwitchRoom(BonkoStatIdDefine::eat);
        bonko->DieImmediateNoAnim();
    } else {
        // Moves only the highlight. The room on show is the one that the scene has active, as no
        // switch is made here.
        groupButtonStat->SelectButtonSilent(BonkoStatIdDefine::happy);
    }
    bonko->SetActiveDevilMode(BonkoDI::IsDevil());
    ApplyCheat();
}

void TalkingMode::SetupUiForBonkoDie()
{
    alwaysUI->SetActive(false);
    popupBonkoDie->window->OpenImmediate();
}

void TalkingMode::ApplyCheat()
{
    CheatUtility::ApplyHideSwitches(Update_HideAllUI_TalkingMode, Update_HidePartUI_TalkingMode);
}

void TalkingMode::GroupButtonStat_OnSelected(const std::string& statId)
{
    roomManager->SwitchRoom(statId);
    ReportRoomSwitch(statId);
}

void TalkingMode::ButtonPrevRoom_OnClick()
{
    roomManager->SwitchPrevRoom();
    AfterSteppingRoom();
}

void TalkingMode::ButtonNextRoom_OnClick()
{
    roomManager->SwitchNextRoom();
    AfterSteppingRoom();
}

void TalkingMode::AfterSteppingRoom()
{
    const std::string statId = roomManager->GetCurrentRoomStatId();
    // The room has already changed, so the highlight follows silently. SelectButton would raise
    // the selection event, which switches and reports the room a second time.
    groupButtonStat->SelectButtonSilent(statId);
    ReportRoomSwitch(statId);
}

void TalkingMode::ButtonTorture_OnClick()
{
    LoadTortureScene();
}

void TalkingMode::OnBonkoEatPoison()
{
    alwaysUI->SetActive(false);
    // Set when he eats the poison, not when the death ends, so a home loaded in between finds him
    // dead and offers the popup.
    BonkoDI::SetIsDie(true);
}

void TalkingMode::OnBonkoDieCompleted()
{
    StartRoutine(OfferRevival());
}

Routine TalkingMode::OfferRevival()
{
    // Counted in real seconds, so a slowed or paused game clock doesn't hold the popup back.
    co_await WaitRealSeconds{kMourningSeconds};
    popupBonkoDie->window->Open(kDiePopupOpenSeconds, 0, true);
}

void TalkingMode::OnWantReviveBonko()
{
    const auto revive = Owned(this, [this] {
        popupBonkoDie->window->Close();
        // Only starts his return. The dead flag stays set until OnBonkoRevertDieCompleted.
        bonko->RevertDie();
    });
    // With no ad to be had he comes back all the same: else he would lie dead for good, and every way out of the
    // kitchen with him. An ad closed early leaves him dead, with the ad there to be watched again.
    OfferRewardedAd(kAdPlace, "revive", revive, revive);
}

void TalkingMode::OnBonkoRevertDieCompleted()
{
    BonkoDI::SetIsDie(false);
    // Revival brings him back as a devil; the rooms and the lighting follow devil mode through
    // their own subscriptions. OnBonkoHealing is what clears it.
    BonkoDI::SetIsDevil(true);
    alwaysUI->SetActive(true);
}

void TalkingMode::OnBonkoHealing()
{
    BonkoDI::SetIsDevil(false);
}

}
