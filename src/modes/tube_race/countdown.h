#pragma once

#include "engine/core/component.h"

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
    float time = 4;
    bool isStart = false;
    bool isFinish = false;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine HideAfterGo();

    void Show(bool shown);
};

}
