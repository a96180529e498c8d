#pragma once

#include "engine/core/component.h"

namespace bonko::TubeRace {

/// Keeps the far hills centred under the eye at their own height, so that they stand on the horizon wherever the race
/// goes, as far off as the sky.
class FarSkyline : public Component {
public:
    /// The camera's object.
    Ref<Object> eye;

private:
    void OnLateUpdate() override;
};

}
