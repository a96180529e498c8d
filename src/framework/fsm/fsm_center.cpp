/*
 * Drives the registered graphs through four loops, each with a registry of its own, all held in
 * one global that the static calls and the component share. Registering stores a plain pointer to
 * the graph beside its owner; unregistering only blanks the entry, and the loop's next run sweeps
 * it out. Both counters advance before their pass, so a graph reads the number of the pass it is
 * in.
 */
#include "framework/fsm/fsm_center.h"

#include "base/global.h"
#include "engine/core/scenes.h"
#include "framework/fsm/fsm_graph.h"

namespace bonko::inline Vorlan::inline FsmSystem {
namespace {

/// The graphs of one loop.
class Registry {
public:
    void Add(Component& owner, FsmGraph& graph)
    {
        // Blanked entries do not match, so an owner that unregisters and registers again gets a
        // new place at the end.
        if (!Find(owner))
            entries.push_back({owner, &graph});
    }

    void Remove(Component& owner)
    {
        if (Entry* entry = Find(owner))
            *entry = {};
    }

    /// What a callback registers waits for the next pass; what it unregisters is skipped.
    void Run(void (FsmGraph::*pass)())
    {
        for (size_t index = 0, count = entries.size(); index < count; ++index) {
            // A copy, so that nothing here refers into a vector that a callback may grow.
            const Entry entry = entries[index];
            if (entry.owner && entry.owner->activeAndEnabled())
                (entry.graph->*pass)();
        }
        // Entries leave only here, after the walk, and the rest keep their order.
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
    }

private:
    struct Entry {
        Ref<Component> owner;
        FsmGraph* graph = nullptr;
    };

    // The pointer holds only until entries are next added or erased.
    Entry* Find(Ref<Component> owner)
    {
        const auto found = std::ranges::find(entries, owner, &Entry::owner);
        return found == entries.end() ? nullptr : &*found;
    }

    std::vector<Entry> entries;
};

/// The first pass sees 0, the next 1, and so on.
void Advance(std::int64_t& count, bool& first)
{
    // The count also reads 0 before the first pass, so 0 does not tell whether one has run.
    count += std::exchange(first, false) ? 0 : 1;
}

struct Loops {
    std::int64_t frameCount = 0;
    bool firstUpdate = true;
    std::int64_t fixedFrameCount = 0;
    bool firstFixedUpdate = true;
    Registry listUpdate;
    Registry listLateUpdate;
    Registry listFixedUpdate;
    Registry listLateFixedUpdate;
};

// Kept outside the component, so registering needs no center at hand.
Loops& loops()
{
    return Global<Loops>();
}

}

// Call it once: it does not look for an earlier center, and a second would run the same lists
// again in every frame.
void FsmCenter::AutoInit()
{
    Object& host = Object::Create("Fsm Center");
    Scenes::KeepAcrossLoads(host);
    host.Add<FsmCenter>();
    Log::Info("Auto Initialize FsmCenter");
}

void FsmCenter::RegisterFsmGraph(Component& owner, FsmGraph& graph, bool useUpdate, bool useLateUpdate,
                                 bool useFixedUpdate, bool useLateFixedUpdate)
{
    if (useUpdate)
        loops().listUpdate.Add(owner, graph);
    if (useLateUpdate)
        loops().listLateUpdate.Add(owner, graph);
    if (useFixedUpdate)
        loops().listFixedUpdate.Add(owner, graph);
    if (useLateFixedUpdate)
        loops().listLateFixedUpdate.Add(owner, graph);
}

void FsmCenter::UnRegisterFsmGraph(Component& owner)
{
    // Which loops the owner chose is not recorded, so all four are tried; one without it is left
    // as it is.
    loops().listUpdate.Remove(owner);
    loops().listLateUpdate.Remove(owner);
    loops().listFixedUpdate.Remove(owner);
    loops().listLateFixedUpdate.Remove(owner);
}

std::int64_t FsmCenter::frameCount()
{
    return loops().frameCount;
}

std::int64_t FsmCenter::fixedFrameCount()
{
    return loops().fixedFrameCount;
}

void FsmCenter::OnCreate()
{
    StartRoutine(LateFixedUpdate());
}

void FsmCenter::OnUpdate()
{
    Advance(loops().frameCount, loops().firstUpdate);
    loops().listUpdate.Run(&FsmGraph::UpdateGraph);
}

void FsmCenter::OnLateUpdate()
{
    // The frame count is left alone, so this pass reads the same number as the update before it.
    loops().listLateUpdate.Run(&FsmGraph::LateUpdateGraph);
}

void FsmCenter::OnPhysicsStep()
{
    Advance(loops().fixedFrameCount, loops().firstFixedUpdate);
    loops().listFixedUpdate.Run(&FsmGraph::FixedUpdateGraph);
}

Routine FsmCenter::LateFixedUpdate()
{
    for (;;) {
        // The wait comes first, so no pass runs until a physics step has come.
        co_await NextPhysicsStep{};
        loops().listLateFixedUpdate.Run(&FsmGraph::LateFixedUpdateGraph);
    }
}

}
