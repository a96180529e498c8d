/*
 * Runs one frame by interleaving three things in a fixed order: the component hooks of
 * `Lifecycle`, the routines that wait for a resume point, and the systems registered by
 * `PhaseHook`. Systems are kept per phase in a global and run in the order in which they
 * registered. Destruction that was put off comes after drawing, when the frame's hooks have
 * returned.
 */
#include "engine/core/frame.h"

#include <array>
#include <deque>

#include "base/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/memory.h"

namespace bonko {
namespace {

/// Half a second at the usual frame rate: the look at the resident memory costs a read from the system.
constexpr std::int64_t kFramesBetweenMemoryChecks = 30;

struct Systems {
    struct System {
        Life life;
        std::function<void()> run;
    };

    // Deques, because a running system may bring another of its phase into being.
    std::array<std::deque<System>, static_cast<size_t>(Phase::Draw) + 1> byPhase;
};

void Run(std::initializer_list<Phase> phases)
{
    for (const Phase phase : phases) {
        auto& systems = Global<Systems>().byPhase[static_cast<size_t>(phase)];
        // Dead systems are removed only here, before the walk, so that the indexes below stay
        // valid.
        std::erase_if(systems, [](const Systems::System& system) { return !system.life.alive(); });
        for (size_t index = 0; index < systems.size(); ++index) {
            // An earlier system of the same phase may have ended this one since the removal above.
            if (systems[index].life.alive())
                Guarded(systems[index].run);
        }
    }
}

}

PhaseHook::PhaseHook(Phase phase, std::function<void()> run)
{
    Global<Systems>().byPhase[static_cast<size_t>(phase)].push_back({life(), std::move(run)});
}

void RunFrame(double realSeconds)
{
    Lifecycle& lifecycle = Global<Lifecycle>();
    RoutineScheduler& routines = Global<RoutineScheduler>();

    Time::BeginFrame(realSeconds);
    Run({Phase::Input, Phase::InputEvents});
    Scenes::CarryOutRequests();
    lifecycle.RunFirstFrames();

    // The body may run several times in a frame or not at all, so per-frame work does not belong
    // in it.
    while (Time::BeginPhysicsStep()) {
        lifecycle.RunPhysicsStepHooks();
        Run({Phase::PhysicsTweens, Phase::Physics});
        routines.Resume(ResumePoint::AfterPhysicsStep);
        Time::EndPhysicsStep();
    }

    lifecycle.RunUpdateHooks();
    routines.Resume(ResumePoint::AfterUpdate);
    Run({Phase::Tweens, Phase::Navigation, Phase::Animation});
    lifecycle.RunLateUpdateHooks();
    Run({Phase::LookAt, Phase::CameraRig, Phase::Effects, Phase::Audio});

    // Late-update hooks and the systems after them may have enabled components, which need their
    // first frame before layout; layout may enable more, hence the second call before drawing.
    lifecycle.RunFirstFrames();
    Run({Phase::Layout});
    lifecycle.RunFirstFrames();
    Run({Phase::Draw});
    routines.Resume(ResumePoint::EndOfFrame);
    lifecycle.EndFrame();
    if (Time::frameCount() % kFramesBetweenMemoryChecks == 0)
        ReturnFreedMemoryOnceGrown();
}

}
