/*
 * In each frame the shower either shuts off water, sound and rinsing, or moves under the pointer,
 * keeps the water running and tests whether it hits the body. Foam is not removed here: only its
 * simulation speed changes.
 */
#include "game/home/bathroom/shower.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "framework/util/geometry_extension.h"
#include "game/home/camera_controller.h"
#include "game/home/draggable_ui.h"

namespace bonko::inline BonkoRoomSystem {

namespace {
constexpr float kRinsedFoamSpeed = 10;
}

// Runs in every frame without a drag as well as on disabling, so it has to stand being repeated.
void Shower::StopShower()
{
    foamVfx->simulationSpeed = 1;
    if (waterVfx->isPlaying())
        waterVfx->Stop();
    ascWater.Stop();
}

void Shower::OnUpdate()
{
    if (!draggableIcon->IsDragging()) {
        StopShower();
        return;
    }
    // Before the water starts, or its first drops would be strewn along the way from where it was last held.
    FollowPointer();
    if (!waterVfx->isPlaying() || !waterVfx->isEmitting()) {
        waterVfx->StopAndClear();
        waterVfx->Play();
    }
    ascWater.Start(waterSfx);
    foamVfx->simulationSpeed = WaterTouchesBody() ? kRinsedFoamSpeed : 1;
}

void Shower::FollowPointer()
{
    const Camera& camera = CameraController::Camera();
    const Object& eye = camera.object();
    // Only the depth along the view axis is kept. A shower 3 ahead of the eye and 4 to the side
    // has depth 3, not 5, so dragging sideways does not push it away.
    const Vec3 ahead = Vector3Extension::ProjectPointOnDirection(object().position(), eye.position(), eye.forward());
    const float depth = glm::distance(eye.position(), ahead);
    object().SetPosition(camera.ScreenToWorldPoint({Input::pointerPosition(), depth}));
}

bool Shower::WaterTouchesBody() const
{
    // One overlapping sensor is enough. Without sensors this is false and the foam keeps its
    // normal speed.
    return std::ranges::any_of(listSphereColliderSensor, [this](const Ref<SphereCollider>& sensor) {
        return !Physics::OverlapSphere(sensor->worldCenter(), sensor->radius(), bodyToShowerMask).empty();
    });
}

}
