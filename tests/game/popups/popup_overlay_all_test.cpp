/*
 * Checks the shared count of requests that keeps input blocked, whether they come from plain Show
 * and Hide calls, from InputBlock objects or from a timed hold in a routine. The outcome is read
 * by casting a ray at the screen, so what is tested is whether touches are really caught.
 */
#include "game/popups/popup_overlay_all.h"

#include "content/popups/input_blocker.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/gui/pointer/raycast.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

class PopupOverlayAllTest : public ReactiveTest {
protected:
    PopupOverlayAllTest() { RegisterInputBlocker(); }

    static bool Blocked()
    {
        // The frames let a newly loaded scene start its components before the ray is cast.
        RunFrames(2);
        return !GuiRaycast::All(Screen::size() * 0.02f).empty();
    }
};

TEST_F(PopupOverlayAllTest, BlocksAcrossScenesUntilEveryRequestIsReturned)
{
    // A Hide with nothing to return must not leave a debt that swallows the Show after it.
    PopupOverlayAll::Hide();
    PopupOverlayAll::Show();
    InputBlock block;
    block.Release();
    // Releasing twice returns one request, so the one from Show still stands.
    block.Release();
    EXPECT_TRUE(Blocked());

    Scenes::Register("next", [](Scene&) {});
    Scenes::Load("next");
    PopupOverlayAll::HideDelay(1);
    EXPECT_TRUE(Blocked());
    RunSeconds(1);
    EXPECT_FALSE(Blocked());
}

TEST_F(PopupOverlayAllTest, AHoldEndsWithItsTimeOrWithTheSceneThatAwaitsIt)
{
    struct Holder : Component {
        void OnFirstFrame() override { StartRoutine(Hold()); }
        static Routine Hold() { co_await HoldInputFor(1); }
    };
    Scenes::Register("hold", [](Scene& scene) { scene.Create("holder").Add<Holder>(); });
    Scenes::Register("next", [](Scene&) {});

    Scenes::Load("hold");
    EXPECT_TRUE(Blocked());
    RunSeconds(1);
    EXPECT_FALSE(Blocked());

    Scenes::Load("hold");
    EXPECT_TRUE(Blocked());
    // Leaves in the middle of the hold, whose routine then never gets to its own end.
    Scenes::Load("next");
    EXPECT_FALSE(Blocked());
}

TEST_F(PopupOverlayAllTest, ABlockThatWasForcedOffReturnsNobodyElsesRequest)
{
    std::optional<InputBlock> stale(std::in_place);
    PopupOverlayAll::HideForce();
    EXPECT_FALSE(Blocked());

    const InputBlock fresh;
    // The forced hide already took this block's request, so its destructor must leave the count of
    // 1 that belongs to fresh.
    stale.reset();
    EXPECT_TRUE(Blocked());
}

}
}
