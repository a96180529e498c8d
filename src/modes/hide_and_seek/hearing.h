#pragma once

#include "base/math.h"

namespace bonko::HideAndSeek {

/// A seeker hears every noise of the level, at any distance, and keeps the nearest one: the noise replaces the
/// remembered one when none is remembered ((0, 0)) or when it is strictly nearer to the seeker. Ground (x, z).
Vec2 RememberNoise(Vec2 remembered, Vec2 noise, Vec2 seeker);
bool RemembersNoise(Vec2 remembered);

}
