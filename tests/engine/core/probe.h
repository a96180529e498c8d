/*
 * Supplies a component that logs its hooks and can be made to act inside them, together with a
 * fixture that owns the log.
 */
#pragma once

#include "support/engine_test.h"

namespace bonko {

using Trace = std::vector<std::string>;

/// Writes "NAME hook" to a trace for each hook, then does whatever the test has planned for that hook.
class Probe : public Component {
public:
    explicit Probe(Trace& trace, int order = 0) : trace(trace), order(order) {}

    // Lower orders run first; equal ones are the default.
    int executionOrder() const override { return order; }

    // Keyed by the hook's name as the trace spells it, such as "update"; pause and resume have
    // separate keys.
    std::map<std::string, std::function<void()>> plans;

private:
    void Record(const std::string& hook)
    {
        // Written before the plan runs, so the entry stands even if the plan throws, and whatever
        // the plan sets off is listed after it.
        trace.push_back(object().name + " " + hook);
        // Going straight to plans[hook] would insert an empty function, and calling that throws.
        if (plans.contains(hook))
            plans[hook]();
    }

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnFirstFrame() override { Record("first"); }
    void OnUpdate() override { Record("update"); }
    void OnLateUpdate() override { Record("late"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnPause(bool paused) override { Record(paused ? "pause" : "resume"); }

    Trace& trace;
    int order;
};

class ProbeTest : public EngineTest {
protected:
    Trace TakeTrace() { return std::exchange(trace, {}); }

    Trace trace;
};

}
