/*
 * Times two per-frame animation loads: a particle effect at a cap of 5000, and twenty dolls that
 * run. Each benchmark builds its own world, steps it by RunFrame with the same 1/60 s, and ends
 * with Application::Shutdown. The particle benchmark also builds the effect's draw list inside the
 * timed loop, which the doll benchmark does not.
 */
#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// Emitting, moving and building the sprites of spinning, fluttering confetti.
void FiveThousandParticles(benchmark::State& state)
{
    constexpr int kCount = 5000;
    ParticleSystem& system = AttachEffect(Object::Create("confetti"), "effects/confetti");
    system.effect.maxParticles = kCount;
    // At 5000 a second, the 300 untimed frames below, which make 5 seconds, offer 25,000
    // particles, five times the cap, so the effect has time to fill up before the clock starts.
    system.effect.rate = kCount;
    system.effect.loop = true;
    auto& renderer = system.object().Require<ParticleRenderer>();
    const auto& camera = Object::Create("camera").Add<Camera>();
    for (int frame = 0; frame < 300; ++frame)
        RunFrame(kFrameSeconds);

    size_t batches = 0;
    for (auto _ : state) {
        RunFrame(kFrameSeconds);
        DrawList list(camera);
        renderer.Draw(list);
        // Copied out because the list lives for one iteration.
        batches = list.batches().size();
    }
    state.counters["particles"] = double(system.particles().size());
    // Each batch is one draw call.
    state.counters["drawCalls"] = double(batches);
    state.SetLabel("budget 0.3 ms, at most 1 drawCalls");
    Application::Shutdown();
}
BENCHMARK(FiveThousandParticles)->Unit(benchmark::kMicrosecond);

void TwentyRunningDolls(benchmark::State& state)
{
    Object& field = Object::Create("field");
    // The last argument goes from 0 to 0.95 in steps of 0.05, so no two dolls are started alike.
    for (int doll = 0; doll < 20; ++doll)
        PlaceModel(field, "models/doll").Add<Animator>("animations/doll").Play("run", 0, float(doll) / 20);

    for (auto _ : state)
        RunFrame(kFrameSeconds);
    state.SetLabel("budget 0.1 ms");
    Application::Shutdown();
}
BENCHMARK(TwentyRunningDolls)->Unit(benchmark::kMicrosecond);

}
}
