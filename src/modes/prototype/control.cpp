/*
 * Runs the press, drag and release of one held weapon. OnUpdate casts a ray from the pointer to
 * the ground, creates the weapon numbered `objNum` there, moves it while the pointer is held and
 * tells its Releasable parts when it is let go.
 */
#include "modes/prototype/control.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/releasable.h"
#include "modes/prototype/tags.h"
#include "ui/input/pointer_over_ui_checker.h"

namespace bonko::prototype {
namespace {

constexpr float kReach = 200;

}

void SendMouseUp(Object& weapon)
{
    for (const Ref<Releasable>& part : weapon.GetAll<Releasable>())
        if (part)
            part->mouseUp();
}

void control::OnFirstFrame()
{
    if (const Ref<Object> eye = Scenes::FindWithTag(kMainCameraTag))
        cameraObj = eye->Get<Camera>();
}

std::optional<Vec3> control::GroundUnderFinger() const
{
    if (!cameraObj)
        return std::nullopt;
    const auto hit =
        Physics::Raycast(cameraObj->ScreenPointToRay(Input::pointerPosition()), kReach, kAllLayers, Triggers::Ignore);
    // The nearest solid hit has to be the ground itself; anything else in front of it gives no
    // place.
    if (!hit || hit->collider->object().tag != kGroundTag)
        return std::nullopt;
    return hit->point + Vec3(0, holdHeight, 0);
}

void control::Release()
{
    if (atkObjTemp)
        SendMouseUp(*atkObjTemp);
    // Only the reference is cleared. The weapon stays in the scene, but no longer follows the
    // finger.
    atkObjTemp = {};
}

void control::OnUpdate()
{
    // A finger on a button chooses; it does not put anything down.
    if (Input::pointerDown() && !PointerOverUIChecker::IsOverUI()) {
        const std::optional<Vec3> ground = GroundUnderFinger();
        if (!ground || !CheckIndex("weapon", objNum, atkObj.size()))
            return;
        // A weapon still held is let go before the new one replaces the reference to it.
        Release();
        atkObjTemp =
            Instantiate(atkObj[static_cast<size_t>(objNum)], {.position = *ground, .rotation = Quat(1, 0, 0, 0)});
        // A tap that is over within the frame still lets go.
        if (Input::pointerUp())
            Release();
        return;
    }
    if (!atkObjTemp)
        return;
    const std::optional<Vec3> ground = GroundUnderFinger();
    if (!ground)
        return;
    if (Input::pointerUp())
        Release();
    else if (Input::pointerHeld())
        atkObjTemp->SetPosition(*ground);
}

}
