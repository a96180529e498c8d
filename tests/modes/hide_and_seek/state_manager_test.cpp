/*
 * Drives a StateManager with small states that write down each step, to pin the order of leaving,
 * entering and announcing. The fixture installs the journal and the manager in a context, from
 * which each state is filled through Inject. The CHANGE_STATE listener writes to the same journal,
 * so one list of lines shows the whole order.
 */
#include <gtest/gtest.h>

#include "modes/hide_and_seek/state_manager.h"
#include "support/log_capture.h"

namespace bonko::HideAndSeek::Core {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

class TestState : public State {
public:
    void Inject(Injection::Injector& injector) override
    {
        // Note and Passing use these pointers unchecked, so a state has to be injected before it
        // is initialized.
        injector.Fill(journal);
        injector.Fill(manager);
    }

protected:
    void Note(std::string_view what) { journal->lines.push_back(std::string(Name()) + " " + std::string(what)); }

    Journal* journal = nullptr;
    StateManager<TestState>* manager = nullptr;
};

class First : public TestState {
public:
    void Initialize() override
    {
        ++visits;
        Note("in");
    }
    void Dispose() override { Note("out"); }
    std::string_view Name() const override { return "First"; }
    int visits = 0;
};

class Passing : public TestState {
public:
    void Initialize() override
    {
        Note("in");
        // The inner switch disposes this state and then returns here, so the object must outlive
        // its own Dispose for the next Note to work.
        manager->SwitchToState<First>();
        Note("after");
    }
    void Dispose() override { Note("out"); }
    std::string_view Name() const override { return "Passing"; }
};

class HideAndSeekStateManager : public testing::Test {
protected:
    HideAndSeekStateManager()
    {
        context.Install(injector, journal, manager);
        context.ApplyInstall();
        manager.CHANGE_STATE.Add({this, &HideAndSeekStateManager::Changed});
    }
    void Changed(TestState* state) { journal.lines.push_back("changed to " + std::string(state->Name())); }

    LogCapture log;
    Injection::Context context;
    // Built from the context, so it has to be declared after it.
    Injection::Injector injector{context};
    Journal journal;
    StateManager<TestState> manager;
};

TEST_F(HideAndSeekStateManager, ReusesAStateByTypeAndDisposesTheOldOneFirst)
{
    manager.SwitchToState<First>();
    auto* first = dynamic_cast<First*>(manager.Current());
    manager.SwitchToState<First>();

    EXPECT_EQ(manager.Current(), first);
    // Two visits on one object show that it was reused and yet entered anew.
    EXPECT_EQ(first->visits, 2);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"First in", "changed to First", "First out", "First in", "changed to First"}));
    EXPECT_EQ(log.Count("Change state First"), 2);
}

TEST_F(HideAndSeekStateManager, ASwitchFromInsideInitializeRunsToItsEndFirst)
{
    manager.SwitchToState<Passing>();

    EXPECT_EQ(manager.Current()->Name(), "First");
    // The outer switch announces last, and by then the current state is First, so First is
    // announced twice and Passing not at all.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Passing in", "Passing out", "First in", "changed to First",
                                                       "Passing after", "changed to First"}));
}

TEST_F(HideAndSeekStateManager, DisposeEndsTheCurrentStateOnceAndQuietly)
{
    // With no state yet, this must do nothing.
    manager.Dispose();
    manager.SwitchToState(std::make_unique<First>());
    journal.lines.clear();
    manager.Dispose();
    manager.Dispose();

    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"First out"}));
}

}
}
