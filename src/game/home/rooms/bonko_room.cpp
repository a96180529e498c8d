/*
 * Swaps the scenery between its normal and devil models, on the first frame and again whenever
 * devil mode changes, and shows or hides the room by switching its object on or off.
 */
#include "game/home/rooms/bonko_room.h"

#include "data/records/bonko_di.h"
#include "engine/core/object.h"

namespace bonko::inline BonkoRoomSystem {

bool BonkoRoom::ActiveSelf() const
{
    return object().activeSelf();
}

void BonkoRoom::SetActive(bool active)
{
    object().SetActive(active);
}

void BonkoRoom::OnCreate()
{
    BonkoDI::OnDevilModeChanged().SubscribeUntilDestroy([this](bool) { UpdateRoomModel(); }, this);
}

void BonkoRoom::UpdateRoomModel()
{
    const bool isDevil = BonkoDI::IsDevil();
    room_Devil_Model->SetActive(isDevil);
    room_Model->SetActive(!isDevil);
    planeReceiveShadow->SetActive(!isDevil);
}

}
