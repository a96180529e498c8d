/*
 * UpdateUI redraws the whole row from the mission table and the saved progress, and sets the
 * status from them. The plain button marks the reward as received, pays and redraws at once. The
 * doubled one does so when its ad is rewarded, by which time the row or the day may have changed,
 * so it works from values captured at the click.
 */
#include "game/popups/missions/daily_mission_row_ui.h"

#include "ads/core/rewarded_ad.h"
#include "data/missions/daily_mission_di.h"
#include "data/missions/daily_mission_table.h"
#include "data/money/money_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "framework/util/text_label_extension.h"
#include "game/popups/missions/already_received.h"

namespace bonko {
namespace {

constexpr int kAdMultiplier = 2;
constexpr float kRewardCountSeconds = 0.5f;

bool IsCollectedAlready(const std::string& missionId)
{
    return ReportIfAlreadyReceived(DailyMissionDI::IsReceivedMissionReward(missionId));
}

void Pay(int coins)
{
    MoneyDI::Coin().Plus(coins, "daily_mission", "normal_mission");
}

// A received reward hides the button; an unfinished mission leaves it visible but grey and
// unclickable.
void ShowButton(Button& button, GrayEffect& grayEffect, bool received, bool complete)
{
    button.object().SetActive(!received);
    grayEffect.SetIsGray(!complete);
    button.SetInteractable(complete);
}

}

void DailyMissionRowUI::OnCreate()
{
    buttonCollect->onClick.Add(this, &DailyMissionRowUI::ButtonCollect_OnClick);
    buttonCollectX2->onClick.Add(this, &DailyMissionRowUI::ButtonCollectX2_OnClick);
    // Neither button can be pressed until UpdateUI has found the mission and seen that it is
    // complete.
    buttonCollect->SetInteractable(false);
    buttonCollectX2->SetInteractable(false);
}

void DailyMissionRowUI::UpdateUI()
{
    const DailyMissionRow* mission = DailyMissionTable::GetRowByIdWithLog(Id);
    if (!mission)
        return;
    const bool received = DailyMissionDI::IsReceivedMissionReward(Id);
    // The fraction is dropped, so 4.9 out of 5 shows as 4/5 and doesn't count as complete.
    const int progress = static_cast<int>(DailyMissionDI::GetProgress(Id));
    const bool complete = progress >= mission->request;

    textName->SetText(fmt::format("Mission {}", Index + 1));
    UpdateDescription(mission->description, progress, mission->request);
    imageFillProgress->SetFillAmount(static_cast<float>(progress) / static_cast<float>(mission->request));
    textProgress->SetText(fmt::format("{}/{}", progress, mission->request));
    // Stops a count still running from ShowDoubled, which would otherwise go on overwriting the
    // amount set next.
    rewardCount.Kill();
    textRewardAmount->SetText(std::to_string(mission->rewardCoinAmount));

    imageMarkReceivedReward->object().SetActive(received);
    ShowButton(*buttonCollect, *grayEffectButtonCollect, received, complete);
    ShowButton(*buttonCollectX2, *grayEffectButtonCollectX2, received, complete);

    using enum bonko::ReceiveStatus;
    // Received is tested first, because a collected mission is normally still complete.
    status = received ? Received : complete ? CanReceive : CannotReceive;
}

void DailyMissionRowUI::UpdateDescription(std::string description, int /*progress*/, int /*request*/)
{
    textDescription->SetText(std::move(description));
}

void DailyMissionRowUI::ButtonCollect_OnClick()
{
    if (IsCollectedAlready(Id))
        return;
    // Marked before the redraw, since UpdateUI reads this flag to hide the buttons.
    DailyMissionDI::SetReceivedMissionReward(Id, true);
    Pay(DailyMissionTable::GetRewardCoinAmount(Id));
    UpdateUI();
    onCollectReward.Invoke();
}

void DailyMissionRowUI::ButtonCollectX2_OnClick()
{
    if (IsCollectedAlready(Id))
        return;
    // By the end of the ad this row may be gone, or show a mission of the next day. The one that was clicked is paid.
    const auto collect = [self = Ref<DailyMissionRowUI>(this), missionId = Id,
                          drawnAt = DailyMissionDI::LastTimeResetNewDay()] {
        const int reward = DailyMissionTable::GetRewardCoinAmount(missionId);
        // The day changed during the ad. The reward is paid without marking anything, as the same
        // id may be on the new day's list and would lose its own reward.
        if (drawnAt != DailyMissionDI::LastTimeResetNewDay())
            return Pay(kAdMultiplier * reward);
        // Asked again because the plain button may have paid this mission since the click.
        if (IsCollectedAlready(missionId))
            return;
        DailyMissionDI::SetReceivedMissionReward(missionId, true);
        Pay(kAdMultiplier * reward);
        if (self)
            self->ShowDoubled(reward);
    };
    OfferRewardedAd("popup_daily_mission", "collect_x2", collect);
}

void DailyMissionRowUI::ShowDoubled(int reward)
{
    // Must come before the count starts, as it kills any running one. For a reward of 50 it writes
    // 50, and the label then counts from 50 to 100.
    UpdateUI();
    rewardCount =
        TextLabelExtension::DoTextNumber(*textRewardAmount, reward, kAdMultiplier * reward, kRewardCountSeconds);
    onCollectReward.Invoke();
}

}
