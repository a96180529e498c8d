/*
 * Sets up the view and the light of the home. Framing turns the screen's height into a field of
 * view and a tilt for the camera beside it, and BuildHomeLighting makes a sun and two spots and
 * hands them to the lighting controller.
 */
#include "content/home/home_stage.h"

#include "engine/core/object.h"
#include "engine/core/palette.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/tween/curve.h"
#include "game/home/camera_controller.h"
#include "game/home/talking_mode_lighting_controller.h"

namespace bonko {

namespace {

constexpr Vec3 kEye{0, 2.2f, -7.6f};
constexpr Vec3 kDaylightDirection{0.42f, -0.55f, 0.72f};
constexpr Vec3 kSpotTarget{0, 0.9f, 0};

/// Zooms and tilts its camera whenever the screen changes shape.
class Framing : public Component {
    void OnEnable() override { Frame(); }
    void OnUpdate() override { Frame(); }

    // At a height of 1920 the zoom is 385 and the eye is 7.91 away, so the focal length is about
    // 3046 screen units. His feet lie 16.1 degrees below the eye's level and should appear 960 -
    // 640 = 320 units under the middle, which is 6.0 degrees, so the camera tilts down 10.1. The
    // field of view comes to 35 degrees.
    void Frame()
    {
        // By the screen's height: how many screen units a world unit takes where he stands, and how high his feet are.
        static const Curve kZoom = Curve::Linear({{1440, 275}, {1920, 385}, {2520, 420}});
        static const Curve kFeet = Curve::Linear({{1440, 595}, {1920, 640}, {2520, 780}});

        const float height = Screen::height();
        // Stores the new height while comparing the old one. The initial 0 lets the first call
        // through.
        if (height == std::exchange(framedHeight, height))
            return;
        const float focalLength = kZoom.Evaluate(height) * glm::length(kEye);
        const float downToFeet = std::atan2(kEye.y, -kEye.z);
        const float feetBelowCenter = std::atan2(height / 2 - kFeet.Evaluate(height), focalLength);
        object().SetEulerAngles({glm::degrees(downToFeet - feetBelowCenter), 0, 0});
        object().Require<Camera>().fieldOfView = glm::degrees(2 * std::atan2(height / 2, focalLength));
    }

    float framedHeight = 0;
};

Light& AddSpot(Object& parent, std::string name, Vec3 position, std::string_view color, float intensity, float angle)
{
    Object& lamp = parent.AddChild(std::move(name), position);
    lamp.LookAt(kSpotTarget);
    auto& spot = lamp.Add<Light>();
    spot.kind = Light::Kind::Spot;
    spot.color = Palette::Get(color);
    spot.intensity = intensity;
    spot.spotAngle = angle;
    spot.range = 14;
    return spot;
}

}

void BuildHomeCamera(Object& stage)
{
    Object& eye = stage.AddChild("camera", kEye);
    // The right side runs first, so the camera exists before its controller, and before Framing,
    // which requires it.
    eye.Add<CameraController>().camera = eye.Add<Camera>();
    eye.Add<Framing>();
}

Light& BuildHomeLighting(Object& stage)
{
    Object& lights = stage.AddChild("lighting");
    lights.Add<Environment>();
    Object& sun = lights.AddChild("directionLight");
    // A point serves as a direction here because the sun is left at its parent's origin.
    sun.LookAt(kDaylightDirection);

    auto& lighting = lights.Add<TalkingModeLightingController>();
    lighting.directionLight = sun.Add<Light>();
    lighting.characterSpotLightUp = AddSpot(lights, "characterSpotLightUp", {0.9f, 0.05f, -2.4f}, "orange", 0.28f, 75);
    lighting.characterSpotLightDown = AddSpot(lights, "characterSpotLightDown", {-1, 5, -2.6f}, "cream", 0.36f, 30);
    return *lighting.directionLight;
}

}
