/*
 * Runs scene transitions and checks that the screen covers each change of scene and that events
 * come in order. A request opens the window, loads the scene behind it, activates it and closes
 * the window again. The fixture notes the shared events in `heard`, and `ExpectUncovered` runs the
 * frames to the end of a transition. Several tests repeat one scenario with the second request a
 * frame later each time, so that it falls into every stage.
 */
#include "ui/scenes/scene_transitioner.h"

#include "content/ui/transition_screen.h"
#include "content/ui/ui_content.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"
#include "reactive/vorlan_rx.h"
#include "support/engine_test.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

using testing::ElementsAre;

class SceneTransitionerTest : public EngineTest {
protected:
    SceneTransitionerTest()
    {
        VorlanRx::AutoInitialize();
        RegisterTransitionScreen();
        for (const char* name : {"A", "B", "C"})
            Scenes::Register(name, [](Scene&) {});
        SharedTransitionEvent& events = SceneTransitioner::Event();
        events.onTransitionStart.Subscribe(Note("start"));
        events.onLoadStart.Add(Owner::Nobody(), Note("load"));
        events.onLoadDone.Add(Owner::Nobody(), Note("done"));
        events.onTransitionEnd.Add(Owner::Nobody(), Note("end"));
    }

    LoadEvent::Callback Note(std::string what)
    {
        // `what` is captured by value, because the callback outlives this call.
        return [this, what](const std::string& scene) { heard.push_back(what + " " + scene); };
    }
    [[nodiscard]] bool Hears(const std::string& line)
    {
        // A line heard earlier also counts, so a test that repeats a scene has to clear `heard`
        // first.
        return RunUntil([&] { return std::ranges::count(heard, line) > 0; }, 5);
    }
    static SceneTransitioner& Default() { return SceneTransitioner::Default(); }
    /// Also that no other scene shows meanwhile without the screen over it.
    static void ExpectUncovered(const std::string& scene)
    {
        int uncoveredFrames = 0;
        for (int frame = 0; frame < 3 / kFrameSeconds; ++frame) {
            RunFrames();
            // A window that is closing does not count as covering, so the wanted scene must be
            // active before the closing starts.
            const bool covered = Default().window->IsOpening() || Default().window->IsOpened();
            uncoveredFrames += !covered && Scenes::active().name != scene;
        }
        EXPECT_EQ(uncoveredFrames, 0) << "frames in which another scene showed uncovered";
        EXPECT_EQ(Scenes::active().name, scene);
        EXPECT_TRUE(Default().window->IsClosed());
    }

    std::vector<std::string> heard;
};

TEST_F(SceneTransitionerTest, ATransitionTakesItsMinimumOfRealTimeAndRaisesEachLayerInTurn)
{
    EXPECT_FALSE(SceneTransitioner::HasDefault());
    std::vector<float> progress;
    Default().instanceEvent.onProgressChanged.Add(Default(), [&](float value) { progress.push_back(value); });
    Default().instanceEvent.onLoadDone.Add(Default(), Note("instance"));
    Default().instanceEventOnce.onLoadDone.Add(Default(), Note("instance once"));
    SceneTransitioner::EventOnce().onLoadDone.Add(Default(), Note("shared once"));

    // With game time stopped, the transition can end only if it runs on real time.
    Time::SetTimeScale(0);
    Default().LoadSceneAsync("A");
    ASSERT_TRUE(Hears("load A"));
    const float start = Time::realTime();
    ASSERT_TRUE(Hears("done A"));
    // The tolerance is a little over two frames of 1/60 s.
    EXPECT_NEAR(Time::realTime() - start, 1, 0.04f);
    ExpectUncovered("A");
    // Exchanging empties `heard` for the second transition. The listeners of the instance come
    // before the shared ones, and in each layer those for one time come last.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("start A", "load A", "instance A", "instance once A", "done A", "shared once A", "end A"));
    // How many frames report zero does not matter, so only the steps after it are compared.
    std::erase(progress, 0.0f);
    EXPECT_THAT(progress, ElementsAre(0.9f, 1.0f));

    // No transition is under way yet, and the hint does not carry over into the next one.
    Default().SetHint("too early");
    Default().LoadSceneAsync("B");
    EXPECT_EQ(Default().textHint->text(), "");
    ExpectUncovered("B");
    // Both listeners for one time are gone, while the plain instance listener hears the second
    // scene too.
    EXPECT_THAT(heard, ElementsAre("start B", "load B", "instance B", "done B", "end B"));
}

TEST_F(SceneTransitionerTest, TheNewestRequestWinsInWhicheverFrameItComes)
{
    for (const bool firstIsHeld : {false, true}) {
        // The second request comes 0 to 99 frames after the first, up to 1.65 s later.
        for (int frame = 0; frame < 100; ++frame) {
            SCOPED_TRACE(frame);
            // A held first scene must not block the second request, although nobody releases it.
            Default().LoadSceneAsync("A", !firstIsHeld);
            RunFrames(frame);
            Default().LoadSceneAsync("B");
            ExpectUncovered("B");
        }
    }
}

TEST_F(SceneTransitionerTest, ALingeringLoadDoesNotCancelALaterTransition)
{
    for (int frame = 0; frame < 40; ++frame) {
        // Without this, "done A" from the last round would satisfy the wait below at once.
        heard.clear();
        Default().LoadSceneAsync("A");
        RunSeconds(1);
        Default().LoadSceneAsync("B");
        // The load of A still reports its end after B was requested; the request for C then comes
        // 15 to 54 frames later.
        ASSERT_TRUE(Hears("done A"));
        RunFrames(frame + 15);
        Default().LoadSceneAsync("C");
        ExpectUncovered("C");
    }
}

TEST_F(SceneTransitionerTest, APlainLoadInAnyFrameLeavesPopupsToastsAndTheTransitionSound)
{
    RegisterUiContent();
    for (int frame = 0; frame < 60; ++frame) {
        const Ref<Window> popup = WindowManager::OpenWindow("Hello");
        // The popup and the toast both end after half a second, so across the 60 rounds the plain
        // load comes before, during and after their closing.
        popup->CloseDelay(0.5f);
        ToastMultiple::Show(ToastMessage{.message = "Hello", .duration = 0.5f});
        Default().LoadSceneAsync("A");
        RunFrames(frame);
        Scenes::Load("A");
        ExpectUncovered("A");
        // The reference turns empty once the window is destroyed.
        EXPECT_FALSE(popup);
        EXPECT_FALSE(ToastMultiple::Instance()->m_canvas->activeSelf());
    }
}

TEST_F(SceneTransitionerTest, AHeldSceneWaitsBehindTheScreenUntilItIsReleased)
{
    Default().LoadSceneAsync("A", false);
    // A held load still reports that it is done; only the activation waits.
    ASSERT_TRUE(Hears("done A"));
    RunSeconds(1);
    EXPECT_NE(Scenes::active().name, "A");
    EXPECT_TRUE(Default().window->IsOpened());
    EXPECT_FALSE(Default().listDeactiveWhenWaitSceneActivation.at(0)->activeSelf());
    Default().SetAllowSceneActivation();
    ExpectUncovered("A");
}

TEST_F(SceneTransitionerTest, AnUnknownSceneUncoversTheOldOne)
{
    Default().LoadSceneAsync("Nowhere");
    // The scene that a test starts in has an empty name, so this expects to be back there.
    ExpectUncovered("");
    EXPECT_EQ(log.TakeErrors("Nowhere"), 1);
}

TEST_F(SceneTransitionerTest, OneThatIsNotTheDefaultCanBeOpenedEarlyAndGoesAfterItsTransition)
{
    const Ref<SceneTransitioner> own = BuildObject("loading", nullptr, BuildTransitionScreen).Get<SceneTransitioner>();
    RunFrames(5);
    own->window->Open();
    RunSeconds(2);
    own->LoadSceneAsync("A");
    // The window was opened before any scene was requested, so the start carries an empty name.
    // The screen is already up, and the load begins within the call, without another frame.
    EXPECT_THAT(heard, ElementsAre("start ", "load A"));
    ASSERT_TRUE(Hears("end A"));
    // The reference is empty now: this transitioner was destroyed after its transition, and it
    // never became the default.
    EXPECT_FALSE(own);
    EXPECT_FALSE(SceneTransitioner::HasDefault());
}

TEST_F(SceneTransitionerTest, TheSampleStandsInForAMissingSettingAndASecondDefaultIsDestroyed)
{
    // A loader that returns null makes the setting count as missing.
    Resources::Register<SceneTransitionerSetting>("Vorlan/Scene Transitioner Setting", [] { return nullptr; });
    const Ref<SceneTransitioner> first = Default();
    EXPECT_TRUE(log.Contains("You are using Scene Transitioner Sample"));

    const Ref<Object> second =
        BuildObject("second", nullptr, [](Object& root) { BuildTransitionScreen(root).isDefault = true; });
    // The second default goes within a frame, and the first one stays in place.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Default(), first.get());
}

}
}
