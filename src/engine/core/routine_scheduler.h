#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace bonko {

/// The three places in a frame where routines resume.
enum class ResumePoint { AfterPhysicsStep, AfterUpdate, EndOfFrame };

/// Steps every started routine, in the order they were started. Internal to the engine's core.
class RoutineScheduler {
public:
    /// Adds the routine's handle to `owned` and then runs its first step, which may already stop it through that list.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void Resume(ResumePoint point);

private:
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}
