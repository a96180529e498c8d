#pragma once

#include "engine/core/component.h"
#include "engine/paths/spline_path.h"
#include "modes/tube_race/motion.h"
#include "modes/tube_race/temporary_effects.h"

namespace bonko::TubeRace {

/// What the player's and the opponents' vehicles share: the path, the motion, the body and the bumps' effects.
class PathFollowerBase : public Component {
public:
    Ref<SplinePath> racePath;
    EndOfPath endOfPathMode;
    Motion motion;
    /// The body placed on the surface; the object's first child unless set.
    Ref<Object> Car;

    void ApplyDeviationStop(float duration) { effects.DeviationStop(motion, duration); }
    void ApplyTempDeviation(float modification, float duration);
    void ApplyTempMultiplicator(float multiplicator, float duration)
    {
        effects.TempMultiplicator(motion, multiplicator, duration);
    }
    /// Starts the race for this vehicle alone after four seconds. The race starts on the first touch instead.
    void CountDown();
    /// Puts the vehicle at the place along the path nearest to where it stands, as after a path is swapped.
    void OnPathChanged();
    /// The bumps' effects that are running, for what the rider shows of them.
    const TemporaryEffects& temporaryEffects() const { return effects; }

protected:
    /// `pushHoldsSteering` for the player's vehicle, whose push also pauses its steering flag.
    PathFollowerBase(EndOfPath end, const Motion& start, bool pushHoldsSteering);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    /// For the late step, in scaled time.
    void StepEffects(float dt) { effects.Step(motion, dt); }

private:
    TemporaryEffects effects;
    bool pushHoldsSteering;
};

}
