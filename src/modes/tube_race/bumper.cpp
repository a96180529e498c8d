#include "modes/tube_race/bumper.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/race_feedback.h"
#include "modes/tube_race/rider_effects.h"

namespace bonko::TubeRace {
namespace {

constexpr float kSideFlashSeconds = 0.1f;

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

/// A vehicle that brushes a side zone flashes its sparks, whether anyone was pushed or not.
void FlashSide(PathFollowerBase& vehicle)
{
    if (const Ref<RiderEffects> effects = vehicle.object().Get<RiderEffects>())
        effects->FlashDropspark(kSideFlashSeconds);
}

}

bool SideBump(PathFollowerBase& own, PathFollowerBase& other, BumperType type, const BumpValues& values)
{
    if (!PushesSideways(own.motion, other.motion))
        return false;
    own.ApplyTempDeviation(SidePush(type, other.motion, values), values.sideBumpTime);
    other.ApplyDeviationStop(values.sideBumpTime);
    return true;
}

void Bumper::OnTriggerEnter(Collider& other)
{
    bool isPlayer = false;
    const Ref<PathFollowerBase> vehicle = VehicleOf(other, isPlayer);
    if (!vehicle || !movementsComponent || vehicle.get() == movementsComponent.get())
        return;
    AIPathFollower& own = *movementsComponent;
    const Motion& them = vehicle->motion;
    // The player feels the bumps it gives, but not a side bump that moved nobody, nor a ram from the side.
    bool felt = false;
    switch (type) {
    case BumperType::LeftBumper:
        // Running into an opponent's left side from behind during a landing boost throws it off the track.
        if (!isPlayer || !them.landBoost || them.distanceTravelled > own.motion.distanceTravelled)
            felt = SideBump(own, *vehicle, type, values);
        else if (them.distanceTravelled < own.motion.distanceTravelled)
            Ram(own);
        FlashSide(*vehicle);
        break;
    case BumperType::RightBumper:
        felt = SideBump(own, *vehicle, type, values);
        FlashSide(*vehicle);
        break;
    case BumperType::BackBumper:
        switch (RunIntoOpponent(vehicle->motion, own.motion)) {
        case RearBump::Eject:
            Ram(own);
            felt = true;
            break;
        case RearBump::SpeedUp:
            own.ApplyTempMultiplicator(values.backBumpSpeedMultiplicator, values.backBumpDuration);
            felt = true;
            break;
        case RearBump::Nothing: break;
        }
        break;
    }
    if (isPlayer && felt)
        HapticManager::Instance().PlayHaptic(HapticType::MediumImpact);
    // Opponents bumping each other far ahead stay quiet.
    if (isPlayer)
        CarImpactSoundUtility::Play(impactSfx);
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
        if (vehicle.get() != &own) {
            SideBump(own, *vehicle, type, values);
            FlashSide(*vehicle);
        }
        return;
    }
    if (isPlayer) {
        vehicle->motion.speed = own.motion.speed - 2.5f;
        own.ApplyTempMultiplicator(values.backBumpSpeedMultiplicator, values.backBumpDuration);
    } else if (OpponentRunsIntoPlayer(vehicle->motion, own.motion) == RearBump::SpeedUp) {
        own.ApplyTempMultiplicator(values.backBumpSpeedMultiplicator, values.backBumpDuration);
        HapticManager::Instance().PlayHaptic(HapticType::MediumImpact);
    }
}

}
