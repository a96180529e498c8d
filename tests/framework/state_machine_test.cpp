/*
 * Drives state machines frame by frame and compares the order of their callbacks with a written
 * trace. AddMachine builds a graph of two states joined in both directions, one running a Script
 * that writes a word per callback, the other an empty ActionState for tests to hook into. The
 * machine registers its graph with FsmCenter, which runs the chosen loops, so FsmCenter must be
 * initialized before a machine is added. Because taking the trace empties it, each expectation
 * covers only what happened since the last one.
 */
#include "framework/fsm/state_machine.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "framework/fsm/action_state.h"
#include "framework/fsm/component_script_state.h"
#include "framework/fsm/fsm_center.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using StartWhen = StateMachine::FirstStartGraphWhen;
using WhenDisabled = StateMachine::ActionWhenDisable;

// Each callback leaves one word, so a missing, extra or misplaced call changes the text.
struct Script : ComponentStateBehaviour {
    explicit Script(std::string& trace) : trace(trace) {}

    void OnAddToState() override { trace += "add "; }
    void OnStateAwake() override { trace += "awake "; }
    void OnStateEnter() override { trace += "enter "; }
    void OnStateExit() override { trace += "exit "; }
    void OnStateUpdate() override { trace += "update "; }
    void OnStateLateUpdate() override { trace += "late "; }
    void OnStateFixedUpdate() override { trace += "fixed "; }
    void OnStateLateFixedUpdate() override { trace += "afterFixed "; }
    void OnGraphPause() override { trace += "pause "; }
    void OnGraphResume() override { trace += "resume "; }

    std::string& trace;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() { FsmCenter::AutoInit(); }

    /// It starts in "scripted", which runs `script`; "finished" leads to "plain" and back.
    StateMachine& AddMachine(const std::function<void(StateMachine&)>& setUp)
    {
        // The script lives on an object of its own, so it outlasts the machine when a test
        // destroys that.
        script = Object::Create("script").Add<Script>(trace);
        return Object::Create("machine").AddWith<StateMachine>([&](StateMachine& machine) {
            FsmGraph& graph = machine.graph.emplace();
            graph.AddNormalState<ComponentScriptState>("scripted")->listBehaviour = {script};
            graph.AddNormalState<ActionState>("plain");
            graph.AddTransition("scripted", "finished", "plain");
            graph.AddTransition("plain", "finished", "scripted");
            graph.SetEntryState("scripted");
            // Runs last, so a test can override the entry state or add states to the finished
            // graph.
            setUp(machine);
        });
    }

    /// Runs a frame with exactly one physics step.
    std::string TraceOfFrame()
    {
        // Slightly more than one step, so that rounding cannot leave the frame without its physics
        // step.
        RunFrame(Time::kPhysicsStep + 1e-6);
        return TakeTrace();
    }
    std::string TakeTrace() { return std::exchange(trace, ""); }

    std::string trace;
    Ref<Script> script;
};

TEST_F(StateMachineTest, AStateGetsTheChosenLoopsButNoneInThePassThatEnteredIt)
{
    StateMachine& machine = AddMachine(
        [](StateMachine& added) { added.useLateUpdate = added.useFixedUpdate = added.useLateFixedUpdate = true; });
    EXPECT_EQ(TraceOfFrame(), "add awake enter ");
    EXPECT_EQ(TraceOfFrame(), "fixed afterFixed update late ");

    // Leaving "scripted" writes "exit"; the update of "plain" then leads straight back and writes
    // "enter". The state entered this way gets neither its update nor its late update in that
    // frame.
    machine.GetState<ActionState>("plain")->RegisterOnStateUpdate([&] { machine.SetTriggerFinished(); });
    machine.SetTriggerFinished();
    EXPECT_EQ(TraceOfFrame(), "exit enter ");

    FsmCenter::UnRegisterFsmGraph(machine);
    // With these flags only the late loop runs. Registering a second graph for the same owner must
    // not displace the first, whose script still writes "late".
    FsmCenter::RegisterFsmGraph(machine, *machine.graph, false, true);
    FsmGraph second;
    FsmCenter::RegisterFsmGraph(machine, second, false, true);
    EXPECT_EQ(TraceOfFrame(), "late ");
}

TEST_F(StateMachineTest, TheGraphFollowsTheComponentsLife)
{
    // Bars separate the phases: created, enabled, disabled, enabled again, destroyed. Stopping
    // exits the state and enters it again without a second add or awake. Pausing keeps the state
    // current, and None just stops the updates while disabled.
    const std::tuple<StartWhen, WhenDisabled, const char*> cases[] = {
        {StartWhen::FirstFrame, WhenDisabled::PauseGraph, "| add awake enter update | pause | resume update | exit "},
        {StartWhen::WhenCreated, WhenDisabled::StopGraph, "add awake enter | update | exit | enter update | exit "},
        {StartWhen::FirstEnable, WhenDisabled::None, "add awake enter | update | | update | exit "},
        {StartWhen::None, WhenDisabled::PauseGraph, "| | | | "},
    };
    RunFrames();
    for (const auto& [start, whenDisabled, expected] : cases) {
        // The bindings are copied under their own names because lambdas could not capture
        // structured bindings directly before C++20.
        StateMachine& machine = AddMachine([start = start, whenDisabled = whenDisabled](StateMachine& added) {
            added.firstStartGraphWhen = start;
            added.actionWhenDisable = whenDisabled;
        });
        for (const bool enabled : {true, false, true}) {
            trace += "| ";
            machine.SetEnabled(enabled);
            RunFrames();
        }
        trace += "| ";
        // Turns the disable action off, so that the last phase shows what destruction itself does
        // to the graph.
        machine.actionWhenDisable = WhenDisabled::None;
        DestroyNow(machine.object());
        RunFrames();
        EXPECT_EQ(TakeTrace(), expected);
    }
}

TEST_F(StateMachineTest, WithoutAGraphItLogsOnceAndDoesNothing)
{
    StateMachine& machine = Object::Create("machine").Add<StateMachine>();
    machine.SetTriggerFinished();
    EXPECT_FALSE(machine.GetState("any"));
    RunFrames();
    machine.SetEnabled(false);
    // The trigger, the lookup, the frames and the disabling together leave one error, not one
    // each.
    EXPECT_EQ(log.TakeErrors("StateMachine cannot start because graph is null"), 1);
}

TEST_F(StateMachineTest, AnUpdateMayClearItsGraphAndUnregisterOrDestroyOwners)
{
    // `first` has to be added before `second`, so that its update runs while the other is still
    // waiting in the same pass.
    StateMachine& first = AddMachine([](StateMachine& added) { added.graph->SetEntryState("plain"); });
    StateMachine& second = AddMachine([](StateMachine&) {});
    RunFrames();
    trace.clear();
    first.GetState<ActionState>("plain")->RegisterOnStateUpdate([&] {
        first.StopGraph();
        // This clears the state whose callback is running. The pass must cope with that, with the
        // owner's destruction and with `second` leaving before its turn.
        first.graph->ClearGraph();
        FsmCenter::UnRegisterFsmGraph(second);
        DestroyNow(first.object());
        trace += "survived ";
    });
    RunFrames(2);
    EXPECT_EQ(trace, "survived ");
}

TEST_F(StateMachineTest, AScriptServesOneStateAndMovesTheGraphOnlyWhileThatIsCurrent)
{
    StateMachine& machine = AddMachine([&](StateMachine& added) {
        // The null entry is skipped, and the repeated script is refused with one error.
        added.GetState<ComponentScriptState>("scripted")->listBehaviour = {nullptr, script, script};
        added.graph->AddNormalState<ComponentScriptState>("rival")->listBehaviour = {script};
    });
    // A disabled script is still added and woken, but gets no "enter".
    script->SetEnabled(false);
    machine.StartGraph();
    EXPECT_EQ(TakeTrace(), "add awake ");
    EXPECT_EQ(log.TakeErrors("State 'scripted': Can't add behaviour again because it's already in this state"), 1);
    EXPECT_EQ(machine.GetState<ComponentScriptState>("scripted")->GetBehaviour<Script>(), script);

    script->SetEnabled(true);
    script->SetTriggerFinished();
    // The first trigger has already moved the graph to "plain". If the second counted as well,
    // "finished" would lead back to "scripted".
    script->SetTriggerFinished();
    EXPECT_EQ(machine.graph->CurrentStateName(), "plain");
    // "rival" lists a script that "scripted" already owns, so it is refused and hears nothing. The
    // "exit" comes from leaving "scripted" before.
    machine.Transition("rival");
    EXPECT_EQ(TakeTrace(), "exit ");
    EXPECT_EQ(log.TakeErrors("State 'rival': Can't add behaviour because it belongs to another state"), 1);

    DestroyNow(machine.object());
    RunFrames();
    // The script is still alive, so it must have let go of the destroyed graph.
    EXPECT_EQ(script->Graph(), nullptr);
}

}
}
