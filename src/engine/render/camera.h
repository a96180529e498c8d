#pragma once

#include "base/math.h"
#include "engine/core/component.h"

#include <cstdint>

namespace bonko {

/// Looks along its object's forward axis and fills the screen. Screen points are in screen units, viewport points run
/// from 0 to 1; both start bottom left, and their z is the distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Moves the picture across the screen without turning the camera, by shares of the screen's width and height: a
    /// positive y shows what it sees higher on the screen.
    Vec2 lensShift{0};
    /// Shakes the picture as `lensShift` moves it, but by whole pixels and by shares of the screen's height on both
    /// axes, held within `kLargestShake` either way. Since the camera itself stays put, what stands still is seen as
    /// it was, and the renderer may lay it in again rather than draw it.
    Vec2 shake{0};
    static constexpr float kLargestShake = 0.05f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// One bit for each layer that it draws.
    std::uint32_t cullingMask = ~0u;
    /// Cameras draw by rising depth, each over the last; the first one draws the sky.
    int depth = 0;

    /// The enabled camera of the lowest depth (of equals, the one enabled first), or none.
    static Ref<Camera> Main();

    /// The enabled cameras in the order of drawing.
    static std::vector<Camera*> All();

    /// The screen's width over its height.
    float aspect() const;
    /// As it draws, shaken.
    Mat4 projection() const;
    /// Without the shake.
    Mat4 steadyProjection() const;
    /// How far the shake moves the picture, in the viewport's pixels.
    IVec2 shakePixels() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Half the width and height of what it sees at a distance.
    Vec2 HalfView(float distance) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The lens shift and the shake together, in shares of the screen's width and height.
    Vec2 pictureShift() const;
    Mat4 Projection(Vec2 shift) const;
};

}
