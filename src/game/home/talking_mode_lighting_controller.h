#pragma once

#include "engine/core/component.h"

namespace bonko {

class Light;

/// Lights the home by day, and by two spots while the character is a devil.
class TalkingModeLightingController : public Component {
public:
    Ref<Light> directionLight;
    Ref<Light> characterSpotLightUp;
    Ref<Light> characterSpotLightDown;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Apply(bool isDevil);
};

}
