#pragma once

#include "base/math.h"

namespace bonko {
class Camera;
}

/// What a camera sees, in world units.
namespace bonko::CameraExtension {

/// How far in front of the camera's plane a point is; negative behind it.
float CalculateDeptOfPos(const Camera& camera, Vec3 pos);
/// The width and height of the view at a distance, which an orthographic camera ignores.
Vec2 GetScreenSizeInWorldCoords(const Camera& camera, float distance);

float GetWidthCameraInWorldCoords(const Camera& camera, float height);
float GetHeightCameraInWorldCoords(const Camera& camera, float width);
/// The middle of the left, or right, edge of a view of that height, in the x-y plane.
Vec2 GetLeftLimitPoint(const Camera& camera, float height);
Vec2 GetRightLimitPoint(const Camera& camera, float height);

}
