/*
 * Derives view sizes and side limits from a camera. The height at a depth comes first, the aspect
 * ratio turns it into a width, and half that width gives the left and right points. Nothing is
 * kept between calls.
 */
#include "framework/util/camera_extension.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace bonko::CameraExtension {
namespace {

constexpr float kSmallestOrthographicSize = 0.001f;

float ViewHeight(const Camera& camera, float distance)
{
    // The orthographic size is half the view's height, so a size of 5 gives 10 at every distance.
    // A size of 0.001 or less counts as an empty view.
    if (camera.orthographic)
        return camera.orthographicSize > kSmallestOrthographicSize ? 2 * camera.orthographicSize : 0;
    // Half the field of view spans half the height: 60 degrees at distance 10 gives 2 * 10 *
    // tan(30 degrees), about 11.55.
    return 2 * std::abs(distance) * std::tan(camera.fieldOfView * 0.5f * kDegToRad);
}

Vec2 ToRightEdge(const Camera& camera, float height)
{
    return {GetWidthCameraInWorldCoords(camera, height) / 2, 0};
}

}

float CalculateDeptOfPos(const Camera& camera, Vec3 pos)
{
    return glm::dot(pos - camera.object().position(), camera.object().forward());
}

Vec2 GetScreenSizeInWorldCoords(const Camera& camera, float distance)
{
    const float height = ViewHeight(camera, distance);
    return {GetWidthCameraInWorldCoords(camera, height), height};
}

float GetWidthCameraInWorldCoords(const Camera& camera, float height)
{
    return height * camera.aspect();
}

float GetHeightCameraInWorldCoords(const Camera& camera, float width)
{
    return width / camera.aspect();
}

Vec2 GetLeftLimitPoint(const Camera& camera, float height)
{
    return Vec2(camera.object().position()) - ToRightEdge(camera, height);
}

Vec2 GetRightLimitPoint(const Camera& camera, float height)
{
    return Vec2(camera.object().position()) + ToRightEdge(camera, height);
}

}
