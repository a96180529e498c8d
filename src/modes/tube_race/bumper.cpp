#include "modes/tube_race/bumper.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/race_feedback.h"

namespace bonko::TubeRace {
namespace {

/// The vehicle of a collider tagged as one, or none.
Ref<PathFollowerBase> VehicleOf(const Collider& other, bool& isPlayer)
{
    const std::string& tag = other.object().tag;
    isPlayer = tag == "Player";
    if (!isPlayer && tag != "Ai")
        return {};
    return other.object().GetInParent<PathFollowerBase>();
}

/// Thrown off the track by a boosting vehicle behind it.
void Ram(AIPathFollower& opponent)
{
    Log::Info("Rammed");
    opponent.StartFly();
}

}

void SideBump(PathFollowerBase& own, PathFollowerBase& other, BumperType type, const BumpValues& values)
{
    if (!PushesSideways(own.motion, other.motion))
        return;
    own.ApplyTempDeviation(SidePush(type, other.motion, values), values.sideBumpTime);
    other.ApplyDeviationStop(values.sideBumpTime);
}

void Bumper::OnTriggerEnter(Collider& other)
{
    bool isPlayer = false;
    const Ref<PathFollowerBase> vehicle = VehicleOf(other, isPlayer);
    if (!vehicle || !movementsComponent || vehicle.get() == movementsComponent.get())
        return;
    AIPathFollower& own = *movementsComponent;
    const Motion& them = vehicle->motion;
    if (isPlayer)
        PlayHaptic(HapticType::MediumImpact);
    CarImpactSoundUtility::Play(impactSfx);
    switch (type) {
    case BumperType::LeftBumper:
        // Running into an opponent's left side from behind during a landing boost throws it off the track.
        if (!isPlayer || !them.landBoost || them.distanceTravelled > own.motion.distanceTravelled)
            SideBump(own, *vehicle, type, values);
        else if (them.distanceTravelled < own.motion.distanceTravelled)
            Ram(own);
        break;
    case BumperType::RightBumper: SideBump(own, *vehicle, type, values); break;
    case BumperType::BackBumper:
        switch (RunIntoOpponent(vehicle->motion, own.motion)) {
        case RearBump::Eject: Ram(own); break;
        case RearBump::SpeedUp:
            own.ApplyTempMultiplicator(values.backBumpSpeedMultiplicator, values.backBumpDuration);
            break;
        case RearBump::Nothing: break;
        }
        break;
    }
}

void PlayerBumper::OnTriggerEnter(Collider& other)
{
    bool isPlayer = false;
    const Ref<PathFollowerBase> vehicle = VehicleOf(other, isPlayer);
    if (!vehicle || !movementsComponent)
        return;
    PathFollower& own = *movementsComponent;
    if (vehicle.get() != &own)
        CarImpactSoundUtility::Play(impactSfx);
    if (type != BumperType::BackBumper) {
        if (vehicle.get() != &own)
            SideBump(own, *vehicle, type, values);
        return;
    }
    if (isPlayer) {
        vehicle->motion.speed = own.motion.speed - 2.5f;
        own.ApplyTempMultiplicator(values.backBumpSpeedMultiplicator, values.backBumpDuration);
    } else if (OpponentRunsIntoPlayer(vehicle->motion, own.motion) == RearBump::SpeedUp) {
        own.ApplyTempMultiplicator(values.backBumpSpeedMultiplicator, values.backBumpDuration);
    }
}

}
