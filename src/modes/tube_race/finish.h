#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "modes/tube_race/finish_line.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::TubeRace {

/// The finish line's trigger, tagged "Finish". Each vehicle's tagged box collider counts once: it is switched off as
/// it crosses. The vehicle gets its place, its parking slot and speed, and its lane.
class Finish : public Component, public ContactListener {
public:
    /// The last points of the race path.
    std::vector<Ref<Object>> finishLineWayPoints;
    /// One parking slot per place, beyond the line.
    std::vector<Ref<Object>> finishLineFinishPositions;
    Ref<ParticleSystem> finishParticle;
    FinishOrder order;

    /// Raised with the player's place when the player's vehicle crosses.
    std::function<void(int)> onPlayerFinished;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
