#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "ui/widgets/gray_effect.h"

namespace bonko {

class Button;
class Image;
class Label;

enum class ReceiveStatus { CanReceive, CannotReceive, Received };

/// One mission of the day: its progress, and the buttons that collect its coins once or, after an ad, twice.
class DailyMissionRowUI : public Component {
public:
    Ref<Label> textName, textDescription, textProgress, textRewardAmount;
    Ref<Image> imageFillProgress, imageRewardIcon, imageMarkReceivedReward;
    Ref<Button> buttonCollect, buttonCollectX2;
    Ref<GrayEffect> grayEffectButtonCollect, grayEffectButtonCollectX2;

    /// The mission that it shows.
    std::string Id;
    /// Its number in the popup, from 0.
    int Index = 0;
    /// The mission that it shows has been paid.
    Event<> onCollectReward;

    /// As of the last `UpdateUI`.
    bonko::ReceiveStatus ReceiveStatus() const { return status; }

    void UpdateUI();
    /// Only the description is shown.
    void UpdateDescription(std::string description, int progress, int request);
    void ButtonCollect_OnClick();
    void ButtonCollectX2_OnClick();

private:
    void OnCreate() override;
    void ShowDoubled(int reward);

    bonko::ReceiveStatus status = bonko::ReceiveStatus::CannotReceive;
    Tween rewardCount;
};

}
