/*
 * Small per-frame movers that put an object under the pointer, turn it towards a target, or spin
 * it at a steady rate.
 */
#include "game/torture/positioning.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace bonko::inline Thudley {

void HoldByMouse::ManualUpdate()
{
    object().SetPosition(camera->ScreenToWorldPoint(Vec3(Input::pointerPosition(), holdDeep)));
}

void LookAtTarget::ManualUpdate()
{
    object().LookAt(target->position());
}

void HoldByMouseAndLookTarget::ManualUpdate()
{
    // Position comes first, since the direction to the target depends on it. The inherited update
    // reaches this override through the virtual call.
    HoldByMouse::ManualUpdate();
    object().LookAt(target->position());
}

void RotateSimple::OnUpdate()
{
    target->RotateLocal({0, 0, rotateSpeed * Time::deltaTime()});
}

}
