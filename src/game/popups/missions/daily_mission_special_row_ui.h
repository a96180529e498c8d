#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace bonko {

class Button;
class Image;
class Label;
struct Material;

/// The day's final reward: gems for collecting enough of the missions' rewards.
class DailyMissionSpecialRowUI : public Component {
public:
    Ref<Image> imageFillProgress, imageRewardIcon, imageMarkReceivedReward;
    Ref<Label> textRewardAmount;
    Ref<Button> buttonCollect;
    /// Wears the grey material until the reward is earned.
    Ref<Image> imageButtonCollect;
    std::shared_ptr<Material> sharedMaterialGrey;
    Event<> onCollectReward;

    void UpdateUI();
    void ButtonCollect_OnClick();

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateUI(); }
};

}
