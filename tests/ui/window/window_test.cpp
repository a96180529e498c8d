/*
 * Puts a window through its requests, singly and on top of each other, and compares its final
 * state and the events it raised. Other tests cover what must not outlive a window: delayed calls,
 * running moves and one-shot listeners, also across a scene change. The remaining ones cover the
 * first action, which a window performs by itself, and the avatar, which stands in for another
 * window.
 */
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "ui/window/window_avatar.h"
#include "window_fixture.h"

namespace bonko {
namespace {

using WindowTest = WindowFixture;

// A move that is turned round does not report its end: opening and reversing after 5 frames gives
// "open close closed", without "opened". A delayed open survives a later Close, so that case hears
// "close closed" first and "open opened" half a second later.
TEST_F(WindowTest, RequestsEndInTheRightStateWithTheRightEvents)
{
    using enum WindowState;
    struct Case {
        const char* name;
        // A plain function pointer, so the actions capture nothing and get their window as an
        // argument.
        void (*act)(Window&);
        WindowState state;
        const char* events;
    };
    // clang-format off
    const Case cases[] = {
        {"open twice", [](Window& w) { w.Open(); w.Open(); }, Opened, "open opened"},
        {"close a new one", [](Window& w) { w.Close(); w.Close(); }, Closed, "close closed"},
        {"close in mid-open", [](Window& w) { w.Open(); RunFrames(5); w.Reverse(); }, Closed, "open close closed"},
        {"open in mid-close", [](Window& w) { w.OpenImmediateSilent(); w.Close(); RunFrames(5); w.Reverse(); },
         Opened, "close open opened"},
        {"cut an open short", [](Window& w) { w.Open(); w.CloseImmediate(); }, Closed, "open close closed"},
        {"silently", [](Window& w) { w.OpenSilent(); }, Opened, ""},
        {"a delay cannot be withdrawn", [](Window& w) { w.OpenDelay(0.5f); w.Close(); },
         Opened, "close closed open opened"},
        {"paused", [](Window& w) { Time::SetTimeScale(0); w.OpenDelay(0.1f); }, Opened, "open opened"},
        {"paused on scaled time", [](Window& w) { Time::SetTimeScale(0); w.ignoreTimeScale = false; w.Open(); },
         Opening, "open"},
        {"closed by its open event",
         [](Window& w) { w.windowEventsOnce.OnOpen.Add(w, [&w](auto&) { w.CloseImmediate(); }); w.Open(); },
         Closed, "open close closed"},
        {"opened by its close event",
         [](Window& w) { w.windowEventsOnce.OnClose.Add(w, [&w](auto&) { w.OpenImmediate(); }); w.Close(); },
         Opened, "close open opened"},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // An earlier case may have left time paused.
        Time::SetTimeScale(1);
        Window& window = MakeWindow();
        test.act(window);
        RunSeconds(1);
        EXPECT_EQ(window.windowState(), test.state);
        // Only a closed window is switched off; one that is stuck in mid-open stays active.
        EXPECT_EQ(window.object().activeSelf(), test.state != Closed);
        EXPECT_EQ(TakeHeard(), test.events);
        DestroyNow(window.object());
    }
}

TEST_F(WindowTest, MovesAtOnceUnderAnInactiveParent)
{
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    MakeWindow({}, parent).Open();
    // No frame has run, so both events must have come within the Open call.
    EXPECT_EQ(heard, "open opened");
}

TEST_F(WindowTest, OneShotListenersWaitForARaisedEventAndSurviveAThrowingOne)
{
    Window& window = MakeWindow();
    // A regular listener that throws each time the window has opened, hence one logged error per
    // round. The one-shot listener must get its turn all the same.
    window.windowEvents.onOpened.Add(window, [](auto&) { throw std::runtime_error("broken"); });
    window.windowEventsOnce.OnOpened.Add(window, [&](const WindowEventData& data) {
        heard += fmt::format(" coins={}", std::any_cast<int>(data.parameters->at("coins")));
        // Added while the one-shot list is being raised, this listener goes with that list: the
        // second round does not call it either.
        window.windowEventsOnce.OnOpened.Add(window, Note("added too late"));
    });
    // Silent, so the one-shot listener is not used up here and first runs in the round that
    // carries the coins.
    window.OpenImmediateSilent();
    for (int round = 0; round < 2; ++round) {
        window.CloseImmediateSilent();
        window.OpenWithParameter("coins", 7);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(heard, "open opened coins=7 open opened");
    EXPECT_EQ(log.TakeErrors("broken"), 2);
}

TEST_F(WindowTest, PendingWorkDiesWithTheWindow)
{
    Window& window = MakeWindow();
    window.Open();
    window.CloseDelay(0.2f);
    // Two things are pending at this point, the running open and the close due in 0.2 seconds.
    // Neither may raise an event afterwards.
    Destroy(window.object());
    RunSeconds(1);
    EXPECT_EQ(heard, "open");
}

TEST_F(WindowTest, ASceneChangeInAnyFrameOfAStackTurnedRoundInMidMoveSilencesItCleanly)
{
    Scenes::Register("Next", [](Scene&) {});
    constexpr int kFrames = 70;
    // Each pass changes the scene one frame later than the last, so the change meets every stage
    // of the two windows' moves.
    for (int change = 0; change < kFrames; ++change) {
        SCOPED_TRACE(change);
        const Ref<Window> below = MakeWindow<WindowAnimTweenFadeAndScaleUp>(), above = MakeWindow();
        below->Open();
        below->CloseDelay(0.8f);
        std::string heardAtTheChange;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame == change)
                Scenes::Load("Next");
            // The reference turns false once the scene change has destroyed the window, and the
            // remaining steps are skipped.
            if (above && frame == 5)
                above->Open();
            if (above && frame == 20)
                above->Close();
            if (above && frame == 26)
                above->Reverse();
            RunFrames(1);
            if (frame == change)
                heardAtTheChange = heard;
        }
        RunSeconds(1);
        EXPECT_FALSE(below || above);
        EXPECT_EQ(heard, heardAtTheChange);
        TakeHeard();
    }
}

TEST_F(WindowTest, TheFirstActionRunsWhenItIsDueAndOnlyOnAnUntouchedWindow)
{
    using enum FirstAction::WhenType;
    for (const auto when : {Created, FirstEnable, FirstFrame}) {
        Window& window = MakeWindow([when](Window& w) {
            w.firstAction = {when, FirstAction::ActionType::OpenImmediate};
            w.object().SetActive(true);
        });
        // `edit` activates the window while it is being built, so Created and FirstEnable have
        // acted when MakeWindow returns. FirstFrame still needs a frame.
        EXPECT_EQ(window.IsOpened(), when != FirstFrame);
        RunFrames(2);
        EXPECT_EQ(TakeHeard(), "open opened");
    }

    // Opened by hand before its first frame, the window drops its own Close.
    MakeWindow([](Window& w) { w.firstAction.actionType = FirstAction::ActionType::Close; }).OpenImmediate();
    RunFrames(2);
    EXPECT_EQ(heard, "open opened");
}

TEST_F(WindowTest, AnAvatarForwardsRequestsAndMirrorsTheOriginal)
{
    Window& original = MakeWindow();
    auto& avatar = Object::Create("avatar").Add<WindowAvatar>();
    avatar.originalWindow = original;
    avatar.windowEvents.onClosed.Add(avatar, [&](const WindowEventData& data) {
        heard += data.window.get() == &original ? " mirrored" : " wrong window";
    });

    avatar.OpenImmediate();
    EXPECT_TRUE(avatar.IsOpened());
    original.CloseImmediate();
    EXPECT_TRUE(avatar.IsClosed());
    // Even an immediate close passes through Closing on its way to Closed.
    EXPECT_EQ(avatar.preWindowState(), WindowState::Closing);
    // The original's own listeners come first, then the avatar's, whose data names the original
    // and not the avatar.
    EXPECT_EQ(heard, "open opened close closed mirrored");
}

}
}
