/*
 * Pays the day's final gem reward once enough mission rewards have been collected. The row keeps
 * no progress of its own: each refresh reads `DailyMissionDI` again, and a mission reward, a new
 * day or a successful press here leads to `UpdateUI`.
 */
#include "game/popups/missions/daily_mission_special_row_ui.h"

#include "data/missions/daily_mission_di.h"
#include "data/money/money_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "game/popups/missions/already_received.h"

namespace bonko {

using DailyMissionDI::requestFinalMission;
using DailyMissionDI::rewardFinalGemAmount;

void DailyMissionSpecialRowUI::OnCreate()
{
    buttonCollect->onClick.Add(this, &DailyMissionSpecialRowUI::ButtonCollect_OnClick);
    // Off until the first `UpdateUI` has read the record.
    buttonCollect->SetInteractable(false);
    DailyMissionDI::onReceivedMissionReward().SubscribeUntilDestroy([this](const std::string&) { UpdateUI(); }, this);
    DailyMissionDI::onResetNewDay().SubscribeUntilDestroy([this] { UpdateUI(); }, this);
}

void DailyMissionSpecialRowUI::UpdateUI()
{
    const int collected = DailyMissionDI::CountMissionRewardReceivedToday();
    const bool earned = collected >= requestFinalMission;
    const bool received = DailyMissionDI::IsReceivedFinalReward();

    // Divided as floats: 3 collected of 4 fill 0.75, where whole numbers would give 0.
    imageFillProgress->SetFillAmount(static_cast<float>(collected) / requestFinalMission);
    textRewardAmount->SetText(std::to_string(rewardFinalGemAmount));
    imageMarkReceivedReward->object().SetActive(received);
    buttonCollect->object().SetActive(!received);
    imageButtonCollect->material = earned ? nullptr : sharedMaterialGrey;
    // Stays true after the reward is received; from then on it is the hidden object that takes the
    // button away.
    buttonCollect->SetInteractable(earned);
}

void DailyMissionSpecialRowUI::ButtonCollect_OnClick()
{
    if (ReportIfAlreadyReceived(DailyMissionDI::IsReceivedFinalReward()))
        return;
    // The record decides, not how the button looks.
    if (DailyMissionDI::CountMissionRewardReceivedToday() < requestFinalMission)
        return UpdateUI();

    // Recorded before the gems are added, so whatever reacts to the new balance already finds the
    // reward received.
    DailyMissionDI::SetReceivedFinalReward(true);
    MoneyDI::Gem().Plus(rewardFinalGemAmount, "daily_mission", "special_mission");
    UpdateUI();
    onCollectReward.Invoke();
}

}
