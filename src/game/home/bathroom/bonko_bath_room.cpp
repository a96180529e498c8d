/*
 * Raises the clean stat by a fixed step each time the soap reports a puff.
 */
#include "game/home/bathroom/bonko_bath_room.h"

#include "data/records/bonko_di.h"
#include "game/home/bathroom/soap.h"

namespace bonko::inline BonkoRoomSystem {

namespace {
// Four puffs make one point.
constexpr float kCleanPointsPerPuff = 0.25f;
}

void BonkoBathRoom::OnCreate()
{
    soap->OnEmit.Add(this, [] { BonkoDI::IncreaseStat(BonkoStatIdDefine::clean, kCleanPointsPerPuff); });
    BonkoRoom::OnCreate();
}

}
