#pragma once

#include <vector>

#include "modes/tube_race/motion.h"

// The bumps' effects that last a while: a sideways push, a pause of the steering and a speed factor. Several may run
// at once on one vehicle; they add up, and each takes back only its own part.
namespace bonko::TubeRace {

class TemporaryEffects {
public:
    /// Clears `deviationModifAuthorization` for `duration` seconds.
    void DeviationStop(Motion& motion, float duration);
    /// Adds `modification` to the deviation over `duration` seconds of physics steps. `holdsSteering` is the player's
    /// version, which also pauses `deviationModifAuthorization` while it pushes.
    void TempDeviation(Motion& motion, float modification, float duration, bool holdsSteering);
    /// Adds `multiplicator` − 1 to the speed factor for `duration` seconds.
    void TempMultiplicator(Motion& motion, float multiplicator, float duration);

    /// Scaled frame time.
    void Step(Motion& motion, float dt);
    void PhysicsStep(Motion& motion, float stepTime);

    /// While any factor or its after-glow lasts: the boost flame.
    bool boosting() const { return !factors.empty(); }
    /// While any push or factor lasts: the bump sparks.
    bool sparking() const { return !pushes.empty() || !factors.empty(); }

private:
    struct Timed {
        float left;
    };
    struct Push {
        float rate;
        float left;
        bool holdsSteering;
    };
    struct Factor {
        float extra;
        float left;
        /// The flame and the sparks outlast the factor by this.
        float afterglow;
    };

    std::vector<Timed> stops;
    std::vector<Push> pushes;
    std::vector<Factor> factors;
};

}
