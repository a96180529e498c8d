/*
 * Copies the inverse of the vehicle's onPath flag to the animator in each update.
 */
#include "modes/tube_race/bonko_model.h"

#include "engine/animation/animator.h"
#include "modes/tube_race/follower.h"

namespace bonko::TubeRace {

void BonkoModel::OnUpdate()
{
    if (animator && pathFollower)
        animator->SetBool("is_flying", !pathFollower->motion.onPath);
}

}
