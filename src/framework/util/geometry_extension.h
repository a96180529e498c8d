#pragma once

#include "base/math.h"

namespace bonko {

namespace Vector3Extension {

/// The foot of `point` on the line through `pointOnDirection`; that point itself for a zero direction.
Vec3 ProjectPointOnDirection(Vec3 point, Vec3 pointOnDirection, Vec3 direction);

}

namespace QuaternionExtension {

/// These limit the turn about one axis, in degrees. The result has a w of 1 and is not normalised.
Quat ClampAroundAxisX(Quat q, float minEulerAngel, float maxEulerAngel);
Quat ClampAroundAxisY(Quat q, float minEulerAngel, float maxEulerAngel);
Quat ClampAroundAxisZ(Quat q, float minEulerAngel, float maxEulerAngel);

/// The rotation for which `from * offset` is `to`.
Quat CalculateOffset(Quat from, Quat to);

}

}
