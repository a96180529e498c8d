/*
 * While the icon is dragged, casts a ray through the pointer and lays a puff wherever it has moved
 * far enough over the foam area. The rubbing sound follows the puffs, not the drag, so it fades
 * out of use when the finger rests.
 */
#include "game/home/bathroom/soap.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "game/home/camera_controller.h"
#include "game/home/draggable_ui.h"

namespace bonko::inline BonkoRoomSystem {

namespace {
constexpr float kReach = 100;
constexpr float kPuffSpacing = 0.05f;
/// How long the rubbing is still heard after a puff.
constexpr float kRubbingSeconds = 0.15f;
}

void Soap::StopSoap()
{
    // Nothing here turns emission on again; the puffs come from Emit in LayFoam.
    foamVfx->emissionEnabled = false;
    ascRubbing.Stop();
}

void Soap::OnUpdate()
{
    if (!draggableSoapIcon->IsDragging()) {
        StopSoap();
        return;
    }
    if (!foamVfx->isPlaying())
        foamVfx->Play();

    const auto hit = Physics::Raycast(CameraController::PointerRay(), kReach, foamAreaMask);
    // Measured from the last puff, not the last frame, so slow strokes add up: steps of 0.02 in a
    // line give a puff at the third, 0.06 away.
    if (hit && glm::distance(hit->point, lastPosEmitted) > kPuffSpacing)
        LayFoam(hit->point);

    if (Time::time() - lastTimeMove < kRubbingSeconds)
        ascRubbing.Start(rubbingSfx);
    else
        ascRubbing.Stop();
}

void Soap::LayFoam(Vec3 point)
{
    lastPosEmitted = point;
    object().SetPosition(point);
    foamVfx->Emit(1);
    lastTimeMove = Time::time();
    OnEmit.Invoke();
}

}
