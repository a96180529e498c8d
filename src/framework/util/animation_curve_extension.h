#pragma once

#include "engine/tween/curve.h"

/// Two-key curves that look like a quarter of a sine for a rise of 1 over a time of 1; the slopes are not scaled to
/// other ranges. With no time between the keys there is only the first.
namespace bonko::AnimationCurveExtension {

/// Starts fast and settles.
Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
/// Starts slowly and speeds up.
Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);

}
