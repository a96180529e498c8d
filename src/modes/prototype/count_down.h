#pragma once

#include "engine/core/component.h"

namespace bonko {
class Label;
}

namespace bonko::prototype {

/// Counts whole seconds down to a reward, shows it, and starts again.
class CountDown : public Component {
public:
    int timeLeft = 60;
    Ref<Label> countdown;
    Ref<Object> Reward;
    int InittimeLeft = 60;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine Tick();
};

}
