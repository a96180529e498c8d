#pragma once

#include "engine/core/component.h"
#include "engine/render/atmosphere.h"

namespace bonko {

/// Gives its scene a sky, fog and ambient light. Of several, the one enabled last holds.
class Environment : public Component, public Atmosphere {
public:
    /// The one that holds, to change it. A scene without one gets one now, so the change ends with the scene.
    static Environment& Current();
    /// The one that holds, or the defaults.
    static const Atmosphere& InEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
