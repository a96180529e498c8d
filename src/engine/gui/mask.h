#pragma once

#include "engine/gui/widget.h"

namespace bonko {

/// Cuts its object's children to its rectangle, for drawing and for taps. It costs no draw call.
/// The cut is not smoothed, so hide round corners under a frame.
class Mask final : public Widget {
public:
    float cornerRadius = 0;
};

}
