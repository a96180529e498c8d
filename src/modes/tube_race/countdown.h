#pragma once

#include "engine/core/component.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class Label;
}

namespace bonko::TubeRace {

/// The "3", "2", "1", "GO !!" shown on the first touch. It only displays: the vehicles start on that touch by
/// themselves. It runs once a scene.
class Timer : public Component {
public:
    Ref<Label> counter;
    /// The counter's backdrop.
    Ref<Object> bg;
    /// Heard with each number and with the go; either may be none.
    std::shared_ptr<AudioAsset> tickSfx, goSfx;
    float time = 4;
    bool isStart = false;
    bool isFinish = false;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine HideAfterGo();

    void Show(bool shown);
    /// Shows the number, with its tick when it is a new one.
    void ShowNumber(int number);
};

}
