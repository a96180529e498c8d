#pragma once

#include "base/math.h"

#include <functional>

namespace bonko {

class Canvas;
class ClipRegion;
class Graphic;

/// What a graphic gets from its own object and from those above it.
struct Inherited {
    Mat4 toWorld{1};
    float alpha = 1;
    bool takesTaps = true;
    /// None while there is no mask.
    const ClipRegion* clip = nullptr;
};

enum class WalkPurpose { Drawing, Tapping };

/// Visits the graphics of a canvas that sorts itself, from the bottom to the top, skipping what is faded out when
/// drawing and what lets taps through when tapping. Drawing and hit testing share it, so they cannot disagree.
void WalkCanvas(Canvas& canvas, WalkPurpose purpose, const std::function<void(Graphic&, const Inherited&)>& visit);

}
