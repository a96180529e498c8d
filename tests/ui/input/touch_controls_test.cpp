/*
 * Drives the touch pad, the joystick and its area with fed touches and checks what they report
 * after each frame. The fixture lays a panel of 1000 by 1000 units on a canvas, and the tests put
 * the controls on it. Touch positions are absolute, so the expected axes and positions come from
 * the distance between the finger and the stick.
 */
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "support/gui_test.h"
#include "support/near.h"
#include "ui/input/joystick.h"
#include "ui/input/pointer_over_ui_checker.h"
#include "ui/input/touch_pad.h"

namespace bonko {
namespace {

class TouchControlsTest : public GuiTest {
protected:
    TouchControlsTest()
    {
        // With the pivot in the middle, the panel still spans 0 to 1000, and a child at rest sits
        // at its centre.
        RectOf(area).SetPivot(Vec2(0.5f));
        RectOf(area).SetAnchoredPosition(kMiddle);
    }

    Joystick& AddJoystick(Object& host)
    {
        auto& joystick = host.Add<Joystick>();
        joystick.handle = AddRect(host, "handle");
        return joystick;
    }
    static std::string Flags(const TouchPad& pad)
    {
        return std::string(pad.IsTouchDown() ? "down " : "") + (pad.IsTouchStay() ? "stay" : "") +
               (pad.IsTouchUp() ? "up" : "");
    }

    const Vec2 kMiddle{500, 500};
    // Lies above the panel, whose top edge is at 1000.
    const Vec2 kOutside{500, 1500};
    // Members are built in the order of declaration, so `screen` must stay above `area`, which is
    // added to it.
    Object& screen = AddCanvas().object();
    Object& area = AddPanel(screen, "area", Vec2(0), Vec2(1000));
};

TEST_F(TouchControlsTest, ThePadFollowsOnlyTheFingerThatPressedIt)
{
    auto& pad = area.Add<TouchPad>();
    Press(kMiddle);
    EXPECT_EQ(Flags(pad), "down stay");
    Press(kMiddle + 200.0f, 1);
    MoveTo(kMiddle + Vec2(10, 0));
    EXPECT_EQ(Flags(pad), "stay");
    EXPECT_THAT(pad.DragDelta(), IsNear(Vec2(10, 0)));
    EXPECT_EQ(pad.AxisRaw(), Vec2(1, 0));

    // Another 10 units in a frame half as long count as 5: the delta is scaled by the frame time
    // against 1/60 s.
    Input::FeedTouchMove(0, kMiddle + Vec2(20, 0));
    RunFrame(1.0 / 120);
    EXPECT_THAT(pad.DragDelta(), IsNear(Vec2(5, 0)));
    EXPECT_THAT(pad.RawTouchPosition(), IsNear(Vec2(0)));
    // The finger that pressed the pad ends the touch even outside it; lifting the second finger
    // then raises no flag.
    Release(kOutside);
    EXPECT_EQ(Flags(pad), "up");
    Release(kOutside, 1);
    EXPECT_EQ(Flags(pad), "");

    Press(kMiddle);
    // A cancelled touch ends without an up flag, so code that acts on the release does not run.
    Input::FeedCancel();
    RunFrames();
    EXPECT_EQ(Flags(pad), "");
}

TEST_F(TouchControlsTest, ThePadIgnoresPressesFromOutsideAndMayYieldToWhatCoversIt)
{
    auto& pad = area.Add<TouchPad>();
    Press(kOutside);
    // Sliding in does not start a touch; the press itself must land on the pad.
    MoveTo(kMiddle);
    EXPECT_EQ(Flags(pad), "");
    Release(kMiddle);

    // The cover spans 450 to 550 both ways, right over the point that is pressed.
    AddPanel(screen, "cover", kMiddle - 50.0f, Vec2(100));
    for (const bool blockable : {true, false}) {
        pad.canBlockByGraphic = blockable;
        Press(kMiddle);
        EXPECT_EQ(pad.IsTouchDown(), !blockable);
        Release(kMiddle);
    }
}

TEST_F(TouchControlsTest, TheJoystickClampsToItsShape)
{
    Joystick& joystick = AddJoystick(area);
    using enum Joystick::AxisToUse;
    const struct {
        Joystick::AxisToUse shape;
        Vec2 finger, axis;
    } kCases[] = {{Both, {300, 400}, {0.6f, 0.8f}},
                  {Both, {30, -40}, {0.3f, -0.4f}},
                  {OnlyHorizontal, {-150, 40}, {-1, 0}},
                  {OnlyVertical, {-150, 40}, {0, 0.4f}}};
    for (const auto& [shape, finger, axis] : kCases) {
        joystick.axisToUse = shape;
        Press(kMiddle);
        MoveTo(kMiddle + finger);
        EXPECT_THAT(joystick.Axis(), IsNear(axis));
        EXPECT_THAT(joystick.handle->anchoredPosition(), IsNear(axis * 100.0f));
        Release(kMiddle + finger);
        EXPECT_EQ(joystick.Axis(), Vec2(0));
    }

    // A stick with no travel still rests at zero once let go.
    joystick.moveRange = 0;
    Press(kMiddle + 50.0f);
    Release(kMiddle + 50.0f);
    EXPECT_EQ(joystick.Axis(), Vec2(0));
}

TEST_F(TouchControlsTest, AnAreaBringsTheJoystickUnderTheFingerAndPullsItAlong)
{
    Object& stick = AddRect(area, "stick").object();
    auto& region = area.Add<JoystickArea>();
    region.joystick = AddJoystick(stick);
    region.enableFollow = region.disableJoystickWhenPointerUp = true;
    RunFrames();
    EXPECT_FALSE(stick.activeSelf());

    Press({200, 300});
    EXPECT_TRUE(stick.activeSelf());
    EXPECT_THAT(region.joystick->Axis(), IsNear(Vec2(0)));
    MoveTo({450, 300});
    // The finger is 250 away, 150 past the range of 100. One frame closes 5/60 of that, so the
    // stick moves 12.5 units.
    EXPECT_THAT(stick.position(), IsNear(Vec3(200 + 150 * 5 / 60.0f, 300, 0)));
    RunSeconds(3);
    // It comes to rest one range behind the finger, at 450 - 100.
    EXPECT_THAT(stick.position(), IsNear(Vec3(350, 300, 0), 0.1f));
    EXPECT_THAT(region.joystick->Axis(), IsNear(Vec2(1, 0)));

    Release({450, 300});
    EXPECT_FALSE(stick.activeSelf());
    // Once released, the stick is back at its resting place, ready for the next press.
    EXPECT_THAT(stick.localPosition(), IsNear(Vec3(0)));
}

TEST_F(TouchControlsTest, AnAreaMayKeepTheFingerFromPullingTheJoystickUp)
{
    Object& stick = AddRect(area, "stick").object();
    auto& region = area.Add<JoystickArea>();
    region.joystick = AddJoystick(stick);
    region.enableFollow = true;
    // The area spans 0 to 1000 up the screen: the finger pulls the stick no higher than 300.
    region.highestShare = 0.3f;
    RunFrames();

    Press({200, 250});
    MoveTo({600, 900});
    RunSeconds(3);
    EXPECT_NEAR(stick.position().y, 300, 0.1f) << "dragged up, it comes only so far";
    EXPECT_GT(region.joystick->Vertical(), 0.5f) << "leaning toward the finger";
    // A finger held up there trembles: each small move leans it anew from where it stands.
    for (const Vec2 finger : {Vec2(600, 901), Vec2(601, 900), Vec2(600, 900)}) {
        MoveTo(finger);
        RunSeconds(1);
    }
    EXPECT_NEAR(stick.position().y, 300, 0.1f);
    // (400, 650) is the way from the press at (200, 250) to the finger at (600, 900).
    EXPECT_THAT(region.joystick->Axis(), IsNear(Normalized(Vec2(400, 650)), 0.01f))
        << "still the way the finger went, not turned straight up under it";
    Release({600, 900});

    // Dragged across just over the limit, it trails the finger along the limit, a range away.
    Press({200, 250});
    // The finger is 40 above the limit of 300, so a range of 100 leaves about 92 sideways, and the
    // stick rests near x = 608.
    MoveTo({700, 340});
    RunSeconds(3);
    EXPECT_NEAR(stick.position().y, 300, 0.1f);
    EXPECT_NEAR(glm::distance(Vec2(stick.position()), Vec2(700, 340)), region.joystick->moveRange, 0.1f);
    EXPECT_LT(stick.position().x, 700) << "on the side it came from";
    Release({700, 340});

    Press({200, 800});
    RunSeconds(1);
    EXPECT_THAT(stick.position(), IsNear(Vec3(200, 800, 0))) << "a press above it still lands under the finger";
    EXPECT_THAT(region.joystick->Axis(), IsNear(Vec2(0))) << "so a finger that holds still does not move it";
    // The finger ends 190 above the stick, far enough to pull it if the limit allowed.
    MoveTo({200, 990});
    RunSeconds(3);
    EXPECT_NEAR(stick.position().y, 800, 0.1f) << "and is pulled no higher from there";
    MoveTo({200, 400});
    RunSeconds(3);
    // Downward the pull is free: the stick stops one range above the finger, at 400 + 100.
    EXPECT_NEAR(stick.position().y, 500, 0.1f) << "but down after the finger";
}

TEST_F(TouchControlsTest, TheFirstFingerDecidesWhetherThePointerIsOverTheInterface)
{
    // Finger 0 only hovers here and was never pressed. Once fingers are down, the first of them
    // decides: finger 1 is off the panel, so finger 2 on it does not count.
    MoveTo(kMiddle);
    EXPECT_TRUE(PointerOverUIChecker::IsOverUI());
    Press(kOutside, 1);
    Press(kMiddle, 2);
    EXPECT_FALSE(PointerOverUIChecker::IsOverUI());
}

}
}
