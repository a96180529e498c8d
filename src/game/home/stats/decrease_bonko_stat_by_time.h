#pragma once

#include "engine/core/component.h"

namespace bonko {

/// Lets the stats fall: at once, for the time that the game was closed, and then every real minute, in every scene.
class DecreaseBonkoStatByTime : public Component {
public:
    /// The first one created, which outlives scene loads; later ones destroy their objects.
    static Ref<DecreaseBonkoStatByTime> Instance();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float lastRealtimeCheck = -999;
};

}
