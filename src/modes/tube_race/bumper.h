#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "modes/tube_race/bumps.h"
#include "ui/audio/audio_asset.h"

namespace bonko::TubeRace {

class AIPathFollower;
class PathFollower;
class PathFollowerBase;

/// One of a vehicle's three trigger zones, with the vehicle it belongs to.
template <class Own>
class BumperZone : public Component, public ContactListener {
public:
    BumperType type = BumperType::LeftBumper;
    Ref<Own> movementsComponent;
    BumpValues values;
    /// Played through the shared limiter, whoever bumps.
    std::shared_ptr<AudioAsset> impactSfx;
};

/// An opponent's zone: a vehicle entering it bumps the opponent.
class Bumper : public BumperZone<AIPathFollower> {
    void OnTriggerEnter(Collider& other) override;
};

/// A zone of the player's vehicle.
class PlayerBumper : public BumperZone<PathFollower> {
    void OnTriggerEnter(Collider& other) override;
};

/// The vehicle that moved sideways faster pushes `own` away from the bumper's side and stops the other's steering.
/// True when it did.
bool SideBump(PathFollowerBase& own, PathFollowerBase& other, BumperType type, const BumpValues& values);

}
