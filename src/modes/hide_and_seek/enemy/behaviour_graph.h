#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/util/one_listener.h"
#include "modes/hide_and_seek/injection.h"

namespace bonko::HideAndSeek::Enemy {

class BehaviourGraph;

/// One step of an AI unit's behaviour. The graph stands still while a node works and moves on when it is done.
class Node : public Injection::Injectable {
public:
    void Inject(Injection::Injector&) override {}

    /// Called by the unit's live state once the node is current and injected.
    virtual void Begin() {}
    virtual void Process() = 0;
    virtual void Dispose() {}

    bool IsCompleted() const;
    /// "(TimeNode) Time: 2", for logs.
    virtual std::string ToString() const;
    virtual std::string_view ClassName() const = 0;

    /// The graph that entered this node.
    BehaviourGraph* Animator = nullptr;

protected:
    /// Releases the graph, which moves on to the next node at its next step.
    void NextNode();
};

/// Waits `_time` seconds of scaled time.
class TimeNode : public Node {
public:
    explicit TimeNode(float time = 0) : _time(time) {}
    void Begin() override;
    void Process() override;
    std::string ToString() const override;
    std::string_view ClassName() const override { return "TimeNode"; }

protected:
    virtual void Completed() {}

    float _time;
    float _endTime = 0;
};

/// The unit's behaviour: a closed loop of nodes worked one after the other, from the first again after the last.
/// Entering a node holds the graph still; the node releases it when done, and the next step enters the next node.
class BehaviourGraph {
public:
    /// Speed at which a released graph runs through to its next node.
    static constexpr float kReleasedSpeed = 10000;

    explicit BehaviourGraph(std::vector<std::unique_ptr<Node>> nodes);

    /// Back to the first node, held; the first node is entered at the next step.
    void Restart();
    /// The graph's own update, once per frame while enabled: enters the next node when released, or the first
    /// after a restart.
    void Step();

    bool enabled = false;
    float speed = 0;
    /// Raised with each node entered.
    OneListener<Node*> NodeEntered;

private:
    void Enter(size_t index);

    std::vector<std::unique_ptr<Node>> nodes;
    size_t current = 0;
    bool pendingEntry = true;
};

}
