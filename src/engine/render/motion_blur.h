#pragma once

#include "engine/core/component.h"

namespace bonko {

/// While enabled on a camera's object, streaks the edges of the picture. The interface stays sharp.
class MotionBlur : public Component {
public:
    /// The share of its way to the middle of the screen over which a corner is smeared.
    float strength = 0.035f;
};

}
