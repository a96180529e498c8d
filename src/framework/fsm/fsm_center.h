#pragma once

#include <climits>
#include <cstdint>

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline FsmSystem {

class FsmGraph;

/// Updates the registered graphs in order of registration, ahead of every other component.
class FsmCenter final : public Component {
public:
    /// The start-up hook: makes the one center, on an object that survives scene loads.
    static void AutoInit();

    /// Drives the graph in the chosen loops whenever the owner is active and enabled, until it is unregistered or
    /// destroyed; the graph must live that long. In a loop where the owner has a graph already, that one stays.
    static void RegisterFsmGraph(Component& owner, FsmGraph& graph, bool useUpdate, bool useLateUpdate = false,
                                 bool useFixedUpdate = false, bool useLateFixedUpdate = false);
    static void UnRegisterFsmGraph(Component& owner);

    /// These count update passes and physics steps, from 0 in the first.
    static std::int64_t frameCount();
    static std::int64_t fixedFrameCount();

    int executionOrder() const override { return INT_MIN; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPhysicsStep() override;
    static Routine LateFixedUpdate();
};

}
