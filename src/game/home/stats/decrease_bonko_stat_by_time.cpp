/*
 * The first instance claims the singleton, and Claim's answer decides whether this component runs.
 * Each update then compares real time with the last check.
 */
#include "game/home/stats/decrease_bonko_stat_by_time.h"

#include "data/records/bonko_di.h"
#include "engine/core/time.h"
#include "ui/persistent_singleton.h"

namespace bonko {

namespace {
constexpr float kCheckSeconds = 60;
using Kept = PersistentSingleton<DecreaseBonkoStatByTime>;
}

Ref<DecreaseBonkoStatByTime> DecreaseBonkoStatByTime::Instance()
{
    return Kept::instance();
}

void DecreaseBonkoStatByTime::OnCreate()
{
    SetEnabled(Kept::Claim(*this, "The stats are already decaying"));
}

void DecreaseBonkoStatByTime::OnUpdate()
{
    // The start value of -999 lets the first update through: at time 0 the difference is 999, well
    // over 60.
    if (Time::realTime() - lastRealtimeCheck < kCheckSeconds)
        return;
    lastRealtimeCheck = Time::realTime();
    BonkoDI::DecreaseAllStatByTime();
}

}
