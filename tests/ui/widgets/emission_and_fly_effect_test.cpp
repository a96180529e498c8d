/*
 * Plays bursts of cells that scatter from one object and fly to another, sharing a total among
 * them. Callbacks record the amounts as cells land and count the finish, so a test can run for a
 * set time and then compare amounts, order and places. The objects are held by references that can
 * go empty, because one test loads another scene and has to build everything anew.
 */
#include "content/kit/kit.h"
#include "content/ui/ui_content.h"
#include "engine/core/scenes.h"
#include "engine/gui/projection.h"
#include "engine/render/camera.h"
#include "reactive/vorlan_rx.h"
#include "support/gui_test.h"
#include "support/near.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

class BurstTest : public GuiTest {
protected:
    BurstTest()
    {
        VorlanRx::AutoInitialize();
        Build();
    }

    // Puts a fresh canvas and effect in place and clears the records. Tests that loop call it on
    // each turn, so that their counts start from zero.
    void Build()
    {
        Object& screen = AddCanvas().object();
        from = AddPanel(screen, "from", {100, 100}, Vec2(10));
        to = AddPanel(screen, "to", {900, 1500}, Vec2(10));
        effect = AddRect(screen, "effect").object().Add<EmissionAndFlyEffectUI>();
        effect->cellTemplate = Prefab<>("cell", [](Object& cell) { RectOf(cell); });
        landed.clear();
        finishes = 0;
    }

    void Play(std::int64_t total, int maxCell = 15)
    {
        effect->Play(
            *from, *to, total, maxCell, [this](std::int64_t value) { landed.push_back(value); },
            [this] { ++finishes; });
    }

    Ref<Object> from, to;
    Ref<EmissionAndFlyEffectUI> effect;
    std::vector<std::int64_t> landed;
    int finishes = 0;
};

TEST_F(BurstTest, TheTotalIsSharedAmongTheCells)
{
    // There are as many cells as the smaller of total and maxCell, and the last one takes the
    // remainder: 3500 over 3 gives 1166 twice and then 1168. The totals of ten billion do not fit
    // in 32 bits.
    const struct {
        std::int64_t total;
        int maxCell;
        std::vector<std::int64_t> values;
    } kCases[] = {{3, 15, {1, 1, 1}},
                  {3500, 3, {1166, 1166, 1168}},
                  {10'000'000'001, 2, {5'000'000'000, 5'000'000'001}},
                  {9, 1, {9}},
                  {0, 15, {}},
                  {5, 0, {}},
                  {-5, 15, {}},
                  {-10'000'000'000, 15, {}},
                  {5, -1, {}}};
    for (const auto& [total, maxCell, values] : kCases) {
        SCOPED_TRACE(total);
        Build();
        Play(total, maxCell);
        // A total or a cell count of zero finishes inside Play. Negative ones land nothing either,
        // but finish later.
        EXPECT_EQ(finishes, total == 0 || maxCell == 0);
        RunSeconds(1.3f);
        EXPECT_EQ(landed, values);
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(effect->object().childCount(), 0);
    }
}

TEST_F(BurstTest, CellsScatterAndThenLandInTurnOnAPointOfAnotherCanvas)
{
    Canvas& inWorld = AddCanvas();
    inWorld.renderMode = RenderMode::ScreenSpaceCamera;
    inWorld.worldCamera = Object::Create("camera").Add<Camera>();
    to->SetParent(inWorld.object(), Keep::LocalPose);
    RunFrames();
    std::vector<Vec3> landings;
    // At the first landing no cell has gone yet, so child 0 is the one that lands; only this first
    // entry is compared with a place below.
    effect->Play(*from, *to, 15, [&](std::int64_t) { landings.push_back(effect->object().child(0).position()); });
    // It goes on even when switched off.
    effect->object().SetActive(false);

    // The times bracket the stages: scattered at 0.5 s, none landed by 0.97 s, some by 1.1 s and
    // all 15 by 1.23 s.
    RunSeconds(0.5f);
    for (const Object* cell : effect->object().children())
        EXPECT_THAT(glm::distance(cell->position(), from->position()),
                    testing::AllOf(testing::Ge(45), testing::Le(205)));
    RunSeconds(0.47f);
    EXPECT_TRUE(landings.empty());
    RunSeconds(0.13f);
    EXPECT_THAT(landings.size(), testing::AllOf(testing::Gt(4), testing::Lt(11)));
    RunSeconds(0.13f);
    ASSERT_EQ(landings.size(), 15u);
    EXPECT_THAT(Vec2(landings.front()), IsNear(Vec2(900, 1500), 0.5f));
}

TEST_F(BurstTest, ALabelCountsUpEvenPastACallbackThatThrows)
{
    Label& label = to->AddChild("label").Add<Label>();
    std::vector<std::string> shown;
    const auto fail = [&](std::int64_t) {
        // Reading the label here shows that its text is updated ahead of the callback: on the
        // first landing it already says 50 + 1.
        shown.push_back(label.text());
        throw std::runtime_error("butterfingers");
    };
    effect->Play(*from, *to, 3, label, 50, fail, [this] { ++finishes; });
    // The starting 50 is not written up front; the label waits for a landing. With a total of 0,
    // as at the end, the starting number appears at once.
    EXPECT_EQ(label.text(), "");
    RunSeconds(1.3f);
    EXPECT_THAT(shown, testing::ElementsAre("51", "52", "53"));
    EXPECT_EQ(log.TakeErrors("butterfingers"), 3);
    EXPECT_EQ(finishes, 1);

    effect->Play(*from, *to, 0, label, 7);
    EXPECT_EQ(label.text(), "7");
}

TEST_F(BurstTest, ASceneChangeInAnyFrameEndsAWindowMoveAToastAndABurstCleanly)
{
    RegisterUiContent();
    Scenes::Register("Next", [](Scene&) {});
    for (int frame = 0; frame < 80; ++frame) {
        SCOPED_TRACE(frame);
        Build();
        const Ref<Window> popup = WindowManager::OpenWindow("Hello");
        popup->CloseDelay(0.7f);
        ToastMultiple::Show(ToastMessage{.message = "Hello", .duration = 0.7f});
        Play(15);
        // The routine holds the callbacks, so this lives exactly as long as the burst does.
        auto held = std::make_shared<int>();
        // Taken before the move empties `held`; after that only the finish callback keeps the
        // integer alive.
        const std::weak_ptr<int> burst = held;
        effect->Play(*from, *to, 15, {}, [held = std::move(held)] {});

        // The load comes one frame later on each turn, up to 79 frames in. The 1.5 s after it
        // outlast a burst, so a callback that still ran would show as a changed count.
        RunFrames(frame);
        const auto heardBefore = std::pair(landed.size(), finishes);
        Scenes::Load("Next");
        RunSeconds(1.5f);
        EXPECT_EQ(std::pair(landed.size(), finishes), heardBefore);
        EXPECT_TRUE(burst.expired());
        EXPECT_FALSE(popup);
    }
    // Build clears the count on each turn, so this speaks for the last turn alone, where the burst
    // ends before the load.
    EXPECT_EQ(finishes, 1) << "the frames should reach past the burst's end";
}

}
}
