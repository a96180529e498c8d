/*
 * Times three framework operations in steady state: a subject's emit, a state change in a graph,
 * and a round trip through a pool. Each benchmark does its own setup and then hands one step to
 * Measure, which runs it, reports time and allocations per iteration, and shuts the application
 * down. Measure therefore has to come last.
 */
#include "allocation_counter.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "framework/fsm/action_state.h"
#include "framework/fsm/fsm_graph.h"
#include "framework/pool/pool_manager.h"
#include "reactive/vorlan_rx.h"

namespace bonko {
namespace {

template <class Step>
void Measure(benchmark::State& state, const char* budget, Step step)
{
    // One untimed call first, so that work done only once is neither timed nor counted.
    step();
    {
        // The counter reports from its destructor. The block ends before Shutdown so that
        // allocations made while shutting down stay out of the average.
        const AllocationCounter counter(state);
        for (auto _ : state)
            step();
    }
    state.SetLabel(budget);
    Application::Shutdown();
}

void EmitToTenObservers(benchmark::State& state)
{
    VorlanRx::AutoInitialize();
    const Object& owner = Object::Create("owner");
    const Subject<int> subject;
    std::int64_t total = 0;
    for (int observer = 0; observer < 10; ++observer)
        subject.SubscribeUntilDestroy([&total](int value) { total += value; }, owner);
    Measure(state, "budget 200 ns", [&] { subject.Emit(1); });
}
BENCHMARK(EmitToTenObservers);

void StateChangeByTrigger(benchmark::State& state)
{
    constexpr int kStates = 12;
    FsmGraph graph;
    std::int64_t calls = 0;
    const auto count = [&calls] { ++calls; };
    for (int index = 0; index < kStates; ++index)
        graph.AddNormalState<ActionState>(std::to_string(index))
            ->RegisterOnStateEnter(count)
            .RegisterOnStateExit(count);
    // The transitions close a ring, 0 to 1 and so on up to 11 and back to 0, so there is a way out
    // of every state however many iterations run.
    for (int index = 0; index < kStates; ++index)
        graph.AddTransition(std::to_string(index), "finished", std::to_string((index + 1) % kStates));
    graph.SetEntryState("0");
    graph.StartGraph();
    Measure(state, "budget 300 ns", [&] { graph.SetTriggerFinished(); });
}
BENCHMARK(StateChangeByTrigger);

struct Bullet : Component {
    void OnUpdate() override {}
};

void PoolGetOutAndPutIn(benchmark::State& state)
{
    PoolManager::AutoInit();
    const Prefab<Bullet> model("bullet", [](Object& root) {
        root.Add<Bullet>();
        root.AddChild("glow");
    });
    const Pool<Bullet> pool = PoolManager::GetOrCreatePool(model, model);
    // As in play, every copy has had its first frame.
    for (int copy = 0; copy < 50; ++copy)
        pool.PutIn(pool.GetOut(), 0);
    RunFrame(1.0 / 60);
    // Each step gives back the copy it took, so the iterations do not drain the pool.
    Measure(state, "budget 300 ns", [&] { pool.PutIn(pool.GetOut()); });
}
BENCHMARK(PoolGetOutAndPutIn);

}
}
