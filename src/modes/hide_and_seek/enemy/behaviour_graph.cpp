/*
 * Runs a loop of nodes, using the graph's speed as the signal between them. Enter sets it to 0 and
 * announces the node; NextNode raises it, and the following Step sees that and enters the next
 * index, wrapping to 0 after the last.
 */
#include "modes/hide_and_seek/enemy/behaviour_graph.h"

#include <fmt/core.h>

#include "engine/core/time.h"

namespace bonko::HideAndSeek::Enemy {

bool Node::IsCompleted() const
{
    return Animator && Animator->speed > 0;
}

void Node::NextNode()
{
    if (Animator)
        Animator->speed = BehaviourGraph::kReleasedSpeed;
}

std::string Node::ToString() const
{
    return fmt::format("({})", ClassName());
}

void TimeNode::Begin()
{
    _endTime = Time::time() + _time;
}

void TimeNode::Process()
{
    if (Time::time() > _endTime) {
        Completed();
        NextNode();
    }
}

std::string TimeNode::ToString() const
{
    return fmt::format("{} Time: {}", Node::ToString(), _time);
}

BehaviourGraph::BehaviourGraph(std::vector<std::unique_ptr<Node>> nodes) : nodes(std::move(nodes)) {}

void BehaviourGraph::Restart()
{
    current = 0;
    pendingEntry = true;
    speed = 0;
}

void BehaviourGraph::Step()
{
    if (!enabled || nodes.empty())
        return;
    if (pendingEntry) {
        pendingEntry = false;
        Enter(0);
    } else if (speed > 0) {
        Enter((current + 1) % nodes.size());
    }
}

void BehaviourGraph::Enter(size_t index)
{
    current = index;
    Node* node = nodes[index].get();
    node->Animator = this;
    // This must come before the event: a listener may begin the node at once, and a release made
    // there would otherwise be wiped out.
    speed = 0;
    NodeEntered.Invoke(node);
}

}
