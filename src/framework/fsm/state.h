#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/math.h"
#include "framework/fsm/transition.h"

namespace bonko::inline Vorlan::inline FsmSystem {

class FsmGraph;

/// Only normal states become current. Any-states carry transitions that hold everywhere; parallel ones run alongside.
enum class StateType { Normal, Any, Parallel };

/// A node of an `FsmGraph`. The graph logs whatever a callback throws and carries on.
class State : public std::enable_shared_from_this<State> {
public:
    static constexpr std::int64_t emptyId = -1;
    static constexpr std::int64_t undefinedId = 0;
    /// The names of the fields below, for whatever writes a graph out.
    static constexpr std::string_view fn_id = "id";
    static constexpr std::string_view fn_name = "name";
    static constexpr std::string_view fn_position = "position";

    virtual ~State() = default;

    std::int64_t Id() const { return id; }
    const std::string& Name() const { return name; }
    /// The graph that it was added to; null before that, and once that graph is gone.
    FsmGraph* Graph() const { return fsmGraph.lock().get(); }

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    /// Once in its life, just before its first enter.
    virtual void OnStateAwake() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateLateUpdate() {}
    virtual void OnStateFixedUpdate() {}
    virtual void OnStateLateFixedUpdate() {}
    virtual void OnGraphPause() {}
    virtual void OnGraphResume() {}

    /// Unique in its graph, like the name. Neither may change once the state is in use.
    std::int64_t id = undefinedId;
    std::string name;
    /// Where a diagram would draw it.
    Vec2 position{0};

protected:
    State() = default;

private:
    friend class FsmGraph;

    bool isAwaken = false;
    TransitionTable dictTransitionByName;
    StateType stateType = StateType::Normal;
    std::weak_ptr<FsmGraph> fsmGraph;
    std::int64_t onStateEnterFrameCount = 0;
    std::int64_t onStateEnterFixedFrameCount = 0;
};

inline namespace States {

/// Never entered: it only carries transitions that can be taken from whichever state is current.
class AnyState : public State {
public:
    /// Whether its triggers may exit and re-enter the state that is current already.
    bool canTransitionToSelf = true;
};

}

}
