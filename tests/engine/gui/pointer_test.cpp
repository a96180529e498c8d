/*
 * Checks what lies under a point and which objects then receive press, click, drag and hover
 * events. Panel, button and icon are nested and share a corner at the origin, so a point near it
 * hits more of them. Recorder components append a word per event to a string, and the tests
 * compare the whole string, so a missing, extra or misplaced event shows.
 */
#include "engine/gui/canvas_group.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/mask.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;

struct PressRecorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    std::string story;
    void OnPointerDown(const PointerEvent&) override { story += "down "; }
    void OnPointerUp(const PointerEvent&) override { story += "up "; }
    void OnPointerClick(const PointerEvent&) override { story += "click "; }
};

struct DragRecorder : Component, DragHandler, PointerHoverHandler {
    std::string drags, hovers;
    void OnBeginDrag(const PointerEvent&) override { drags += "begin "; }
    void OnDrag(const PointerEvent&) override { drags += "drag "; }
    void OnEndDrag(const PointerEvent&) override { drags += "end "; }
    void OnPointerEnter(const PointerEvent&) override { hovers += "enter "; }
    void OnPointerExit(const PointerEvent&) override { hovers += "exit "; }
};

class PointerTest : public GuiTest {
protected:
    // In order: inside all three objects, inside button and panel, inside the panel alone, and
    // inside none of them.
    static constexpr Vec2 kOnIcon{50, 50}, kOnButton{150, 150}, kOnPanel{300, 300}, kOutside{900, 900};

    static std::vector<std::string> NamesAt(Vec2 point)
    {
        std::vector<std::string> names;
        for (const Ref<Object>& hit : GuiRaycast::All(point))
            names.push_back(hit->name);
        return names;
    }

    Canvas& canvas = AddCanvas();
    Object& panel = AddPanel(canvas.object(), "panel", {0, 0}, {400, 400});
    Object& button = AddPanel(panel, "button", {0, 0}, {200, 200});
    Object& icon = AddPanel(button, "icon", {0, 0}, {100, 100});
    PressRecorder& presses = button.Add<PressRecorder>();
};

TEST_F(PointerTest, HitsComeInDrawingOrderFromTheTop)
{
    AddPanel(AddCanvas(-1).object(), "backdrop", {0, 0}, {400, 400});
    AddPanel(canvas.object(), "later sibling", {0, 0}, {60, 60});
    EXPECT_THAT(NamesAt(kOnIcon), ElementsAre("later sibling", "icon", "button", "panel", "backdrop"));

    Canvas& nested = button.Add<Canvas>();
    // Has no effect until overrideSorting is set, as the next check shows.
    nested.sortingOrder = 5;
    EXPECT_EQ(NamesAt(kOnIcon).front(), "later sibling");
    nested.overrideSorting = true;
    EXPECT_THAT(NamesAt(kOnIcon), ElementsAre("icon", "button", "later sibling", "panel", "backdrop"));
    nested.sortingLayer = SortingLayer::Background;
    // The layer counts before the order: even with order 5, the nested canvas falls behind the
    // backdrop at -1.
    EXPECT_THAT(NamesAt(kOnIcon), ElementsAre("later sibling", "panel", "backdrop", "icon", "button"));
}

TEST_F(PointerTest, WhatTakesATapAndWhatCountsAsVisible)
{
    using Change = void (*)(Object & parent, Object & target);
    // The two flags say whether the target takes a tap at (690, 690) and whether it counts as
    // visible. The target covers 600 to 700 on both axes, in the upper right quarter of its
    // parent, and the two answers can differ.
    const std::tuple<const char*, Change, bool, bool> cases[] = {
        {"plain", [](Object&, Object&) {}, true, true},
        {"faded out", [](Object& parent, Object&) { parent.Add<CanvasGroup>().alpha = 0; }, true, false},
        {"let through", [](Object& parent, Object&) { parent.Add<CanvasGroup>().blocksRaycasts = false; }, false, true},
        {"no target", [](Object&, Object& target) { target.Require<Image>().raycastTarget = false; }, false, true},
        {"inactive", [](Object& parent, Object&) { parent.SetActive(false); }, false, false},
        {"canvas off", [](Object& parent, Object&) { parent.Add<Canvas>().SetEnabled(false); }, false, false},
        {"scaled away", [](Object& parent, Object&) { parent.SetLocalScale(0); }, false, false},
        {"turned away",
         [](Object&, Object& target) {
             // A quarter turn about its centre would leave a square where it was. The pivot is
             // elsewhere, so the target swings away from the point but can still be seen.
             target.SetLocalEulerAngles({0, 0, 90});
         },
         false, true},
        {"masked",
         [](Object& parent, Object&) {
             // At 90 units the mask no longer reaches the target, which starts 100 units in.
             parent.Add<Mask>().rectTransform().SetSize({90, 90});
         },
         false, false},
        {"square mask", [](Object& parent, Object&) { parent.Add<Mask>(); }, true, true},
        {"round mask", [](Object& parent, Object&) { parent.Add<Mask>().cornerRadius = 80; }, false, true},
    };
    for (const auto& [name, change, tappable, visible] : cases) {
        // Parents from earlier cases stay in the canvas; the new one is a later sibling and so
        // lies above them.
        Object& parent = AddPanel(canvas.object(), "parent", {500, 500}, {200, 200});
        Object& target = AddPanel(parent, "target", {100, 100}, {100, 100});
        change(parent, target);
        // For the round mask, the corner's arc has its centre at (620, 620) and a radius of 80.
        // The point is 70 units away on both axes, about 99 in all, so it is cut off while much of
        // the target still shows.
        EXPECT_EQ(GuiRaycast::Reaches({690, 690}, target), tappable) << name;
        EXPECT_EQ(GuiRaycast::IsVisible(target), visible) << name;
    }
}

TEST_F(PointerTest, AWorldCanvasIsTappedThroughTheCameraButNotBehindIt)
{
    Object::Create("camera").Add<Camera>();
    Canvas& sign = AddCanvas(100);
    sign.renderMode = RenderMode::WorldSpace;
    sign.object().Add<Image>();
    sign.object().SetLocalScale(0.001f);
    sign.object().SetPosition({0, 0, 5});
    EXPECT_THAT(NamesAt({540, 960}), ElementsAre("canvas"));
    AddPanel(canvas.object(), "overlay", {500, 900}, {100, 100});
    // The overlay canvas comes first, although the world canvas was made with order 100.
    EXPECT_THAT(NamesAt({540, 960}), ElementsAre("overlay", "canvas"));
    sign.object().SetPosition({0, 0, -5});
    EXPECT_THAT(NamesAt({540, 960}), ElementsAre("overlay"));
}

TEST_F(PointerTest, EventsClimbToTheNearestHandlersAndThePressedObjectKeepsTheRelease)
{
    const auto& twin = button.Add<PressRecorder>();
    const auto& above = panel.Add<PressRecorder>();
    // The icon has no handler, so the press climbs to the button. The release is over the same
    // button, which makes it a click.
    Press(kOnIcon);
    Release(kOnButton);
    Press(kOnButton);
    // Let go over the panel, the button still gets its "up" but no click. The cancelled press
    // below ends the same way.
    Release(kOnPanel);
    Press(kOnButton);
    Input::FeedCancel();
    RunFrames();

    EXPECT_EQ(presses.story, "down up click down up down up ");
    // Both recorders on the button are called, and the climb stops there, so the panel's recorder
    // hears nothing.
    EXPECT_EQ(twin.story, presses.story);
    EXPECT_EQ(above.story, "");
}

TEST_F(PointerTest, AnAncestorsDragTakesThePressAwayButAShakyTapStaysATap)
{
    const auto& list = panel.Add<DragRecorder>();
    Press(kOnIcon);
    // 8 units on both axes are about 11.3 units of travel, which still counts as a tap.
    MoveTo(kOnIcon + 8.0f);
    Release(kOnIcon + 8.0f);
    EXPECT_EQ(std::exchange(presses.story, ""), "down up click ");
    EXPECT_EQ(list.drags, "");

    Press(kOnIcon);
    MoveTo(kOutside);
    // The panel's drag ends the button's press with an "up" and no click.
    EXPECT_EQ(presses.story, "down up ");
    MoveTo(kOnIcon);
    Release(kOnIcon);
    // Coming back to the icon doesn't revive the press, so this release makes no click either.
    EXPECT_EQ(presses.story, "down up ");
    EXPECT_EQ(list.drags, "begin drag drag end ");
    EXPECT_EQ(list.hovers, "enter exit enter ");
}

TEST_F(PointerTest, EachFingerHasItsOwnPress)
{
    const auto& other = panel.Add<PressRecorder>();
    Press(kOnPanel, 0);
    Press(kOnButton, 1);
    Release(kOnButton, 1);
    EXPECT_EQ(presses.story, "down up click ");
    // The first finger is still down, and the second finger's release must not end its press.
    EXPECT_EQ(other.story, "down ");
}

TEST_F(PointerTest, AClickMayDestroyItsOwnCanvas)
{
    // The canvas is destroyed while the click is still being delivered, and the icon has a second
    // handler for that click.
    icon.Add<Button>().onClick.Add(icon, [this] { DestroyNow(canvas.object()); });
    const Ref<Object> watched = icon;
    icon.Add<PressRecorder>();
    Tap(kOnIcon);
    EXPECT_FALSE(watched);
    // The fixture's references now point at destroyed objects, so only positions may be used from
    // here on. This tap must find nothing left of the old canvas.
    Tap(kOnButton);
}

}
}
