/*
 * Each button click goes through SetSleeping, which keeps one flag and carries each real change to
 * the buttons, eyes, light, character and scenery; OnUpdate reads that flag to raise the sleep
 * stat.
 */
#include "game/home/rooms/bonko_bed_room.h"

#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/render/light.h"
#include "game/character/bonko.h"
#include "game/character/bonko_model.h"

namespace bonko::inline BonkoRoomSystem {

namespace {
constexpr float kSleepPointsPerSecond = 20;
}

void BonkoBedRoom::OnCreate()
{
    buttonSleep->onClick.Add(this, [this] { SetSleeping(true); });
    buttonWakeUp->onClick.Add(this, [this] { SetSleeping(false); });
    BonkoRoom::OnCreate();
}

void BonkoBedRoom::OnUpdate()
{
    // Scaled by frame time, so the gain doesn't depend on the frame rate: half a second adds 10
    // points.
    if (isSleeping)
        BonkoDI::IncreaseStat(BonkoStatIdDefine::sleep, Time::deltaTime() * kSleepPointsPerSecond);
}

void BonkoBedRoom::UpdateRoomModel()
{
    BonkoRoom::UpdateRoomModel();
    const bool dark = isSleeping && !BonkoDI::IsDevil();
    // Runs after the base has chosen between normal and devil scenery. A sleeping devil keeps his
    // own, since dark stays false for him.
    room_LightOff_Model->SetActive(dark);
    if (dark)
        room_Model->SetActive(false);
}

void BonkoBedRoom::SetSleeping(bool sleeping)
{
    // Stores the new state and stops if nothing changed, so OnDisable can call this for a room
    // where he is already awake without restarting his idle.
    if (sleeping == std::exchange(isSleeping, sleeping))
        return;
    buttonSleep->object().SetActive(!sleeping);
    buttonWakeUp->object().SetActive(sleeping);
    character->CharacterModel()->SetActiveListEye(!sleeping);
    light->intensity = sleeping ? 0 : 1;
    if (sleeping)
        character->Sleep();
    else
        character->Idle();
    UpdateRoomModel();
}

}
