#pragma once

#include "content/kit/view.h"

// Decoration that moves by itself, on unscaled time.
namespace bonko::kit {

/// Endless small movements. Only those that are not 0 touch the object.
struct IdleMotion {
    /// Degrees a second, anticlockwise.
    float spin = 0;
    /// Degrees to either side.
    float sway = 0;
    /// Units to either side of where it was placed. Not for children of a row, column or grid.
    Vec2 drift{0};
    /// Scale, above and below 1.
    float pulse = 0;
    /// One swing there and back.
    float seconds = 2;
    /// How far into the swing it starts, 0..1.
    float phase = 0;
};

void Animate(Object& object, const IdleMotion& motion);

/// Hides the object this long after each time it is shown, as a notice that passes.
void HideAfter(Object& object, float seconds);

/// A hand whose fingertip keeps tapping the point where it is placed; given a way to travel, it drags along that.
View<> HintHand(Object& parent, std::string name, Vec2 travel = Vec2(0));

}
