/*
 * Times a physics step in a busy yard and a single linecast through the same yard. BuildYard makes
 * the scene for both and returns 106 bodies: the root of each of the six ragdolls and all hundred
 * toys. The step benchmark keeps throwing these, while the linecast runs no frames and leaves them
 * where they were placed.
 */
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "content/character/ragdoll.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model.h"

namespace bonko {
namespace {

/// Six loose ragdolls and a hundred boxes and balls on a floor.
std::vector<Ref<Rigidbody>> BuildYard()
{
    Object& yard = Object::Create("yard");
    // The floor is 1 thick and shifted down by half of that, which puts its top at height 0.
    yard.Add<BoxCollider>(Vec3{400, 1, 400}, -kUp / 2.0f);
    std::vector<Ref<Rigidbody>> bodies;
    for (int i = 0; i < 6; ++i) {
        Object& doll = PlaceModel(yard, "models/bonko");
        doll.SetPosition({3 * i, 1, -3});
        bodies.push_back(AddRagdoll(doll, RagdollStyle::Loose).root);
    }
    for (int i = 0; i < 100; ++i) {
        // Rows of ten, 1.5 apart: toy 37 stands at (10.5, 1.5, 4.5). The gap is wider than a toy,
        // so none overlap at the start.
        Object& toy = yard.AddChild("toy", Vec3(i % 10, 1, i / 10) * 1.5f);
        if (i % 2)
            toy.Add<BoxCollider>(Vec3{0.6f});
        else
            toy.Add<SphereCollider>(0.3f);
        bodies.push_back(toy.Add<Rigidbody>());
    }
    return bodies;
}

/// Each body is tossed about once a second, so that none of them ever sleeps.
void PhysicsStep(benchmark::State& state)
{
    const std::vector<Ref<Rigidbody>> bodies = BuildYard();
    RandomGenerator random;
    size_t next = 0;
    for (auto _ : state) {
        for (int toss = 0; toss < 2; ++toss) {
            // Two tosses a step go through all 106 bodies in 53 steps.
            Rigidbody& body = *bodies[next++ % bodies.size()];
            // The last term pulls a body back towards the origin, by 2 at a distance of 40.
            // Without it the random part could carry bodies off the floor.
            body.SetVelocity(kUp * 3.0f + random.InsideUnitSphere() * 2.0f - body.position() * 0.05f);
        }
        RunFrame(Time::kPhysicsStep);
    }
    state.SetLabel("budget 0.5 ms");
    Application::Shutdown();
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond);

void LinecastAmong150Colliders(benchmark::State& state)
{
    BuildYard();
    // The line runs at height 1.5, level with the centres of the toys.
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Linecast({0, 1.5f, 0.7f}, {4, 1.5f, 3}));
    Application::Shutdown();
}
BENCHMARK(LinecastAmong150Colliders)->Unit(benchmark::kMicrosecond);

}
}
