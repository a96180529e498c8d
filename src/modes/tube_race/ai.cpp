/*
 * Links an opponent's driver to its follower: the driver works on both vehicles' motion in the
 * update pass, and when its update returns true the follower lands.
 */
#include "modes/tube_race/ai.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"

namespace bonko::TubeRace {

void AI::OnCreate()
{
    _movements = object().Get<AIPathFollower>();
}

void AI::OnFirstFrame()
{
    if (_movements)
        driver.Begin(_movements->motion);
}

void AI::OnUpdate()
{
    if (!_movements || !player)
        return;
    if (driver.Update(_movements->motion, player->motion, Time::deltaTime(), Random()))
        _movements->Land();
}

}
