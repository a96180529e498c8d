/*
 * Drives WindowManager by window name: opening, preloading, counting, closing and opening after a
 * scene load. Further tests open windows directly and read the canvas sorting order that their
 * layer gives them. The last one instantiates the blank templates of the library. Each window
 * built by the fixture also writes its events to `heard`.
 */
#include "ui/window/window_manager.h"

#include "content/ui/ui_content.h"
#include "ui/window/library_window_template.h"
#include "ui/window/window_sorting_database.h"
#include "window_fixture.h"

namespace bonko {
namespace {

using testing::ElementsAre;

class WindowManagerTest : public WindowFixture {
protected:
    WindowManagerTest()
    {
        // Tests ask for these in other spellings, such as "Popup A", since names are matched
        // regardless of case.
        for (const char* path : {"Window/popup a", "Window/popup b"})
            RegisterPrefab(path, [](Object& root) { root.Add<Window>(); });
        Scenes::Register("Next", [](Scene&) {});
    }

    Window& MakeSorted(int layerId, Ref<Object> parent = nullptr)
    {
        return MakeWindow([layerId](Window& window) { window.sortingConfig = {true, layerId}; }, parent);
    }
    static int Order(Window& window) { return window.object().Require<Canvas>().sortingOrder; }
};

TEST_F(WindowManagerTest, KeepsOneWindowForEachNameUntilItsSceneGoes)
{
    const Ref<Window> first = WindowManager::OpenWindow("Popup A");
    EXPECT_EQ(WindowManager::GetWindow("popup a"), first);
    // The name is already held by the window opened above, so a second one is refused.
    EXPECT_FALSE(WindowManager::RegisterWindow("POPUP A", MakeWindow()));

    WindowManager::PreLoadWindow("popup b");
    RunFrames(3);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 1);
    // The argument names a window to leave out. Without popup a none is open; without popup b,
    // which is merely preloaded, popup a still counts.
    EXPECT_EQ(WindowManager::CountWindowOpen("POPUP A"), 0);
    EXPECT_EQ(WindowManager::CountWindowOpen("popup b"), 1);

    Scenes::Load("Next");
    RunFrames();
    WindowManager::CloseWindow("popup a");
    EXPECT_FALSE(WindowManager::IsHasWindowInstance("popup a"));
    EXPECT_TRUE(log.Contains("Không tìm thấy Window: popup a"));
    // This has to come last: GetWindow builds a new window when there is none, while CloseWindow
    // just logs that it found nothing.
    EXPECT_TRUE(WindowManager::GetWindow("popup a"));
}

TEST_F(WindowManagerTest, AMissingOrWindowlessTemplateIsAnErrorAndLeavesNothingBehind)
{
    RegisterPrefab("Window/empty", [](Object&) {});
    const int objects = Scenes::objectCount();
    EXPECT_FALSE(WindowManager::OpenWindow("Empty"));
    WindowManager::PreLoadWindow("missing");
    // One error for the template that has no Window and one for the path that has no template.
    EXPECT_EQ(log.TakeErrors("Cannot find window"), 2);
    EXPECT_EQ(Scenes::objectCount(), objects);
}

TEST_F(WindowManagerTest, OnlyTheLatestDeferredOpenRunsAndOnlyOnce)
{
    WindowManager::OpenWindowWhenSceneLoaded("popup a");
    WindowManager::OpenWindowImmediateWhenSceneLoaded("popup b", 0.5f);
    Scenes::Load("Next");
    // The delay counts from the scene load: nothing is open at 0.4 seconds, and popup b is at 0.6.
    RunSeconds(0.4f);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 1);
    EXPECT_TRUE(WindowManager::IsHasWindowInstance("popup b"));

    // The request was used up by the first load, and popup b went with its scene, so nothing is
    // open now.
    Scenes::Load("Next");
    RunSeconds(1);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 0);
}

TEST_F(WindowManagerTest, TheLatestToOpenGoesOnTopOfItsBand)
{
    Object& parent = Object::Create("parent");
    Window &a = MakeSorted(2), &b = MakeSorted(2, parent), &c = MakeSorted(2), &bar = MakeSorted(1);
    const auto orders = [&] { return std::array{Order(a), Order(b), Order(c), Order(bar)}; };
    for (Window* window : {&a, &b, &c, &bar})
        window->Open();
    // Layer 2 starts at 55 and layer 1 at 30. Within a layer each window that opens takes the next
    // number.
    EXPECT_THAT(orders(), ElementsAre(55, 56, 57, 30));
    a.Open();
    // Reopening moves a to the top, and b and c move down to fill its place.
    EXPECT_THAT(orders(), ElementsAre(57, 55, 56, 30));

    // Neither a closed window nor one under an inactive parent takes a slot.
    c.CloseImmediate();
    parent.SetActive(false);
    a.Open();
    // Only a is renumbered, and alone in its band it gets the first slot. The others keep 55 and
    // 56 from before, so a and b may share a number while b is hidden.
    EXPECT_THAT(orders(), ElementsAre(55, 55, 56, 30));
    DestroyNow(a.object());
    c.Open();
    EXPECT_EQ(Order(c), 55);
}

TEST_F(WindowManagerTest, AWindowStillOpensWithAnUnknownLayerOrNoDatabase)
{
    MakeSorted(99).OpenImmediate();
    EXPECT_EQ(log.TakeErrors("layer id: 99"), 1);
    // The factory yields null, which stands for a project without the database.
    Resources::Register<WindowSortingDatabase>(WindowSortingDatabase::kPath, [] { return nullptr; });
    MakeSorted(2).OpenImmediate();
    EXPECT_EQ(log.TakeErrors("Cannot found Window Sorting Database"), 1);
    EXPECT_EQ(heard, "open opened open opened");
}

TEST_F(WindowManagerTest, EveryBlankTemplateOpensItselfToFullSize)
{
    RegisterUiContent();
    const auto library = LibraryWindowTemplate::Instance();
    for (const auto& [portrait, landscape, overlay, nonOverlay] : {library->animator, library->tween}) {
        for (const Prefab<Window>& prefab : {portrait, landscape, overlay, nonOverlay}) {
            // Nothing below calls Open, so the window must do it through its own settings.
            const Ref<Window> window = Instantiate(prefab, {.parent = AddCanvas().object()});
            RunSeconds(0.5f);
            EXPECT_TRUE(window->IsOpened());
            EXPECT_NEAR(window->object().Descendant("Content").localScale().x, 1, 0.001f);
        }
    }
}

}
}
