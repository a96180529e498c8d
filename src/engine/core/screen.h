#pragma once

#include "base/math.h"

/// The portrait screen that the game sees, whatever the window: 1080 units wide, origin at the bottom left.
namespace bonko::Screen {

inline constexpr float kWidth = 1080;
inline constexpr IVec2 kDefaultWindowSize{540, 960};

/// In units. The height is that of an aspect from 3:4 to 9:21.
Vec2 size();
float width();
float height();
/// The part that no notch or rounded corner hides, in units.
Rect safeArea();
/// Units lost at the bottom left and at the top right; none on a desktop.
void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight);

IVec2 windowSize();
void SetWindowSize(IVec2 pixels);
/// Where the screen lies in the window, in whole pixels from the bottom left. The rest is bars.
Rect viewport();
float pixelsPerUnit();
/// From window pixels, counted from the top left.
Vec2 FromWindow(Vec2 pixels);

}
