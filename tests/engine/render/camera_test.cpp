/*
 * Puts one known point through the camera's conversions, with and without perspective and lens
 * shift, and checks that screen points, rays and the matrix used for drawing agree on it. A second
 * test covers which camera is the main one as cameras are disabled and destroyed.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsRaysAndDrawingAgree)
{
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.object().SetPose({{1, 2, 3}, Euler(0, 90, 0)});
    // A scaled camera object must still see in unscaled units.
    camera.object().SetLocalScale(3);
    camera.fieldOfView = 90;
    // At a distance of 4 a field of view of 90 degrees reaches 4 up, the same as this size, so one
    // expected screen point serves both projections.
    camera.orthographicSize = 4;
    // Four ahead, and half way to the top and to the right of the screen, which is towards -z; a shifted lens moves
    // it on the screen by that share of it.
    const Vec3 world(5, 4, 3 - 2 * camera.aspect());

    for (const Vec2 shift : {Vec2(0), Vec2(0.1f, -0.2f)})
        for (const bool orthographic : {false, true}) {
            SCOPED_TRACE(testing::Message() << orthographic << ", shifted by " << shift.x << ", " << shift.y);
            camera.orthographic = orthographic;
            camera.lensShift = shift;
            const Vec3 screen(Screen::size() * (0.75f + shift), 4);
            EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), screen), 0.01f);
            EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-4f);

            const Ray ray = camera.ScreenPointToRay(Vec2(screen));
            EXPECT_NEAR(ray.origin.x, 1 + camera.nearClipPlane, 1e-4f);
            EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 1e-4f);

            const Vec4 clip = DrawList(camera).viewProjection() * Vec4(world, 1);
            // Clip space runs from -1 to 1, so 0.75 of the screen becomes 0.75 * 2 - 1 = 0.5, and
            // a shift counts double.
            EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(0.5f) + 2.0f * shift), 1e-4f);
            // The camera's own position has no depth, where a perspective divide would be by zero.
            EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint(camera.object().position()).x));
        }
}

TEST_F(CameraTest, TheMainOneIsTheEnabledOneOfLeastDepth)
{
    EXPECT_FALSE(Camera::Main());
    Camera& over = Object::Create("over").Add<Camera>();
    Camera& under = Object::Create("under").Add<Camera>();
    under.depth = -1;
    EXPECT_EQ(Camera::Main().get(), &under);
    under.SetEnabled(false);
    EXPECT_EQ(Camera::Main().get(), &over);
    DestroyNow(over.object());
    EXPECT_FALSE(Camera::Main());
}

}
}
