#pragma once

#include "base/random.h"
#include "engine/core/component.h"

namespace bonko::inline CharacterSystem {

/// Blinks now and then, and keeps the lids down while the eyes are switched off.
class Eyelids : public Component {
public:
    /// One of these two shows at a time.
    Ref<Object> lidsUp;
    Ref<Object> lidsDown;
    Ref<Object> eye;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    RandomGenerator random;
    /// Below 0 during a blink.
    float secondsToBlink = 0;
};

}
