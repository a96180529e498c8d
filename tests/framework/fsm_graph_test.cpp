/*
 * Drives a state machine through triggers and compares the callbacks it makes with an expected
 * trace. Each traced state appends to one shared string, so a single comparison covers which
 * callbacks ran and in what order. A change of state leaves the old state, wakes the new one if it
 * was never entered, then enters it. Requests made inside callbacks are held until the callback
 * has returned, or refused with a log entry, and several tests pin down which of the two happens.
 * The last test fills the serialized lists directly instead of building through calls.
 */
#include "framework/fsm/fsm_graph.h"

#include "framework/fsm/action_state.h"
#include "framework/fsm/editor_event_state.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

/// "chew" from anywhere, and "finished" from there back to "idle". The trace has * for awake, + enter and - exit.
class FsmGraphTest : public EngineTest {
protected:
    FsmGraphTest()
    {
        idle = graph.AddNormalState(Traced("idle"));
        chew = graph.AddNormalState(Traced("chew"));
        any = graph.AddAnyState("any");
        // Transitions are given by state name, so the states have to be added first.
        graph.AddTransition("chew", "finished", "idle");
        graph.AddTransition("any", "chew", "chew");
        graph.SetEntryState("idle");
    }

    // Makes a state that is not yet in a graph. The id stays 0 for states that a graph will number
    // itself and is set for those placed straight into the authored lists.
    std::shared_ptr<ActionState> Traced(std::string name, std::int64_t id = 0)
    {
        auto state = std::make_shared<ActionState>();
        state->name = name;
        state->id = id;
        // The text is built at once and copied into the inner function, because the name it comes
        // from is gone when Traced returns. A sign of "+" on "idle" gives "+idle ".
        const auto mark = [&](const char* sign) { return [this, text = sign + name + " "] { trace += text; }; };
        state->onStateAwake.Add(mark("*"));
        state->onGraphPause.Add(mark("pause:"));
        state->onGraphResume.Add(mark("resume:"));
        // Registered first, so these marks come before whatever callbacks a test adds later.
        state->RegisterOnStateEnter(mark("+")).RegisterOnStateExit(mark("-"));
        return state;
    }
    // Empties the trace as it is read, so each step is compared with its own callbacks only.
    std::string TakeTrace() { return std::exchange(trace, ""); }
    void StartUntraced()
    {
        graph.StartGraph();
        trace.clear();
    }

    FsmGraph graph;
    std::shared_ptr<ActionState> idle;
    std::shared_ptr<ActionState> chew;
    std::shared_ptr<AnyState> any;
    std::string trace;
};

TEST_F(FsmGraphTest, EachOperationMakesItsCallbacksAndOnlyInTheStatusItFits)
{
    const auto chewTrigger = [](FsmGraph& target) { target.SetTrigger("chew"); };
    // The order matters, since each step starts from the status the last one left. Restarting a
    // stopped graph simply starts it. The second chew trigger re-enters the state without waking
    // it again. A trigger during the pause is dropped, not kept, for resuming makes no transition.
    // Restarting a paused graph sets it running, and after a stop "idle" is entered again with no
    // second awake.
    const std::pair<std::function<void(FsmGraph&)>, const char*> steps[] = {
        {&FsmGraph::PauseGraph, ""},
        {&FsmGraph::RestartGraph, "*idle +idle "},
        {&FsmGraph::StartGraph, ""},
        {&FsmGraph::ResumeGraph, ""},
        {chewTrigger, "-idle *chew +chew "},
        {chewTrigger, "-chew +chew "},
        {&FsmGraph::PauseGraph, "pause:chew "},
        {&FsmGraph::SetTriggerFinished, ""},
        {&FsmGraph::ResumeGraph, "resume:chew "},
        {&FsmGraph::SetTriggerFinished, "-chew +idle "},
        {&FsmGraph::PauseGraph, "pause:idle "},
        {&FsmGraph::RestartGraph, "-idle +idle "},
        {&FsmGraph::StopGraph, "-idle "},
        {&FsmGraph::StopGraph, ""},
        {&FsmGraph::StartGraph, "+idle "},
    };
    for (const auto& step : steps) {
        step.first(graph);
        // The pointer difference is the index of the step in the table.
        EXPECT_EQ(TakeTrace(), step.second) << "step " << &step - steps;
    }
}

TEST_F(FsmGraphTest, AStatesOwnTransitionWinsUnlessItLeadsNowhere)
{
    graph.AddTransition("any", "go", "chew");
    // An empty target makes a transition that leads nowhere, so "go" in "idle" falls through to
    // the one on the any state and reaches "chew".
    graph.AddTransition("idle", "go", "");
    graph.AddTransition("chew", "go", "idle");
    // This makes the "chew" trigger below do nothing, as the graph is already in that state. The
    // second "go" then uses the state's own transition back to "idle".
    any->canTransitionToSelf = false;
    StartUntraced();

    graph.SetTrigger("go");
    graph.SetTrigger("chew");
    graph.SetTrigger("go");
    EXPECT_EQ(trace, "-idle *chew +chew -chew +idle ");
}

TEST_F(FsmGraphTest, OneRequestFromAnEnterRunsRightAfterItAndNoneFromAnExit)
{
    // The first request is held and the next two are refused. "returned" stands before "-chew" in
    // the trace, so the held one runs only after this callback has ended.
    chew->RegisterOnStateEnter([&] {
        graph.SetTriggerFinished();
        graph.SetTrigger("chew");
        graph.StopGraph();
        trace += "returned ";
    });
    // Refused outright: the graph is already on its way to another state when an exit is called.
    chew->RegisterOnStateExit([&] { graph.Transition("chew"); });
    StartUntraced();

    graph.SetTrigger("chew");
    EXPECT_EQ(trace, "-idle *chew +chew returned -chew +idle ");
    for (const char* warning : {"Cannot execute more Transition", "Cannot execute more StopGraph", "in OnStateExit"})
        EXPECT_EQ(log.Count(warning), 1) << warning;
}

TEST_F(FsmGraphTest, BuildingFromACallbackWaitsInOneBatchThatLeavesRoomForARequest)
{
    const auto extra = Traced("extra");
    // The calls that build are held together and do not use up the one request, so the transition
    // to "extra" is accepted too. Until the callback returns the new state cannot be looked up.
    idle->RegisterOnStateEnter([&] {
        graph.AddNormalState(extra);
        graph.Transition(extra);
        graph.AddTransition("extra", "finished", "chew");
        EXPECT_FALSE(graph.GetState("extra"));
    });
    // Clearing is allowed only on a stopped graph. Asked for in the exit that StopGraph causes, it
    // waits until the stop is done.
    chew->RegisterOnStateExit([&] { graph.ClearGraph(); });

    graph.StartGraph();
    graph.SetTriggerFinished();
    graph.StopGraph();
    EXPECT_EQ(trace, "*idle +idle -idle *extra +extra -extra *chew +chew -chew ");
    EXPECT_FALSE(graph.GetState("idle"));
    // Clearing also restarts the numbering, so the first new state gets id 1.
    EXPECT_EQ(graph.AddNormalState<ActionState>("fresh")->Id(), 1);
}

TEST_F(FsmGraphTest, ACallbackThatThrowsEndsOnlyItsOwnList)
{
    // The second callback stands after the throwing one in the same list and is skipped, while the
    // change of state goes on to wake and enter "chew".
    idle->RegisterOnStateExit([] { throw std::runtime_error("boom"); }).RegisterOnStateExit([] { FAIL(); });
    StartUntraced();
    graph.SetTrigger("chew");
    EXPECT_EQ(trace, "-idle *chew +chew ");
    EXPECT_EQ(log.TakeErrors("boom"), 1);
}

TEST_F(FsmGraphTest, MisuseIsLoggedAndChangesNothing)
{
    FsmGraph other;
    const auto foreign = other.AddNormalState<ActionState>("foreign");
    // A second any state, needed because trigger names must be unique across all of them.
    graph.AddAnyState("any too");
    StartUntraced();

    // A state refused for its name is still returned, only without a graph, so the caller can go
    // on using the pointer. The other graph was never started and so has no current state.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { EXPECT_FALSE(graph.AddNormalState<ActionState>("idle")->Graph()); }, "duplicate name: idle"},
        {[&] { graph.AddNormalState(idle); }, "State is already in this graph"},
        {[&] { graph.AddNormalState(foreign); }, "State is already in another graph"},
        {[&] { graph.AddTransition("idle", "", "chew"); }, "Transition name cannot empty"},
        {[&] { graph.AddTransition("lost", "go", "chew"); }, "Origin state not found with name: lost"},
        {[&] { graph.AddTransition("idle", "go", "lost"); }, "Target state not found with name: lost"},
        {[&] { graph.AddTransition("any too", "chew", "idle"); }, "Duplicated transition name"},
        {[&] { graph.SetEntryState("any"); }, "state is not normal"},
        {[&] { graph.SetEntryState(foreign); }, "state does not belong to this graph"},
        {[&] { graph.ClearGraph(); }, "Can only clear graph while stopping"},
        {[&] { graph.GetState<EditorEventState>("idle"); },
         "idle state is not of type EditorEventState, correct type is ActionState"},
        {[&] { graph.Transition("any"); }, "Cannot transition to Any"},
        {[&] { graph.SetTrigger("go"); }, "Trigger 'go' not found on state 'idle' and AnyState"},
        {[&] { other.SetTrigger("go"); }, "Cannot set trigger because there is no currentState"},
    };
    for (const auto& [misuse, message] : cases) {
        misuse();
        EXPECT_EQ(log.TakeErrors(message), 1) << message;
    }
    // Leaving and re-entering "idle" shows that none of the calls above moved the graph or changed
    // its entry state.
    graph.RestartGraph();
    EXPECT_EQ(trace, "-idle +idle ");
}

TEST_F(FsmGraphTest, AnAuthoredGraphRunsItsParallelStatesAndKeepsTheFirstOfDuplicates)
{
    FsmGraph authored;
    // The third state repeats the name "a", and "twin" below repeats the id 4; both are logged and
    // left out.
    authored.listNormalState = {Traced("a", 1), Traced("b", 2), Traced("a", 3)};
    authored.listParallelState = {Traced("side", 4), Traced("twin", 4)};
    // The fields are id, origin id, target id and name. The second repeats "go" on state 1, and
    // the third starts at a state 9 that does not exist.
    authored.listTransition = {{1, 1, 2, "go"}, {2, 1, 1, "go"}, {3, 9, 1, "stray"}};
    authored.entryStateId = 1;
    // The last id in use, so the any state added further down gets 5.
    authored.stateIdSeq = 4;

    authored.StartGraph();
    authored.SetTrigger("go");
    authored.StopGraph();
    // The parallel state enters after the entry state, is untouched by the transition from "a" to
    // "b", and leaves last.
    EXPECT_EQ(trace, "*a +a *side +side -a *b +b -b -side ");
    authored.AddTransition("a", "aside", "side");
    for (const char* error : {"duplicate name: a", "duplicate id: 4", "Duplicated transition name",
                              "Transition has no originId: 3 - stray", "Parallel state cannot have transition"})
        EXPECT_EQ(log.TakeErrors(error), 1) << error;

    authored.AddAnyState("any");
    authored.AddTransition("any", "home", "a");
    // Writes the live graph back into the lists, which drops the duplicate and the stray
    // transition and picks up the one just added.
    authored.OnBeforeSerialize();
    EXPECT_EQ(authored.listAnyState.at(0)->Id(), 5);
    EXPECT_THAT(authored.listTransition, testing::ElementsAre(testing::Field(&Transition::name, "go"),
                                                              testing::Field(&Transition::name, "home")));
}

}
}
