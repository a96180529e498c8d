/*
 * Drives buttons, toggles, sliders, text fields and scroll views with simulated touches, keys and
 * wheel turns, and checks their values, looks and callbacks. The control under test sits on a
 * panel of 400 by 400 at the origin, so pointer positions convert directly into fractions of it.
 * The scroll view tests add content 2400 high, which leaves 2000 units to scroll, and read the
 * offset from the content's anchored position.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/controls/text_field.h"
#include "engine/gui/controls/toggle.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/input/input.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;

class ControlsTest : public GuiTest {
protected:
    static constexpr Vec2 kMiddle{200, 200};

    Object& canvas = AddCanvas().object();
    Object& host = AddPanel(canvas, "host", {0, 0}, {400, 400});
};

TEST_F(ControlsTest, AButtonShowsItsStateAndAnswersOnlyWhileUnlocked)
{
    auto& button = host.Add<Button>();
    const Color& tint = host.Require<Image>().stateTint;
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });

    Press(kMiddle);
    EXPECT_EQ(tint, button.tints.pressed);
    // The release comes while the button is inactive, yet it must not come back looking pressed.
    host.SetActive(false);
    Release(kMiddle);
    host.SetActive(true);
    EXPECT_EQ(tint, button.tints.normal);

    button.SetInteractable(false);
    Tap(host);
    EXPECT_EQ(tint, button.tints.disabled);
    button.SetInteractable(true);
    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    Tap(host);
    // Covers the interrupted press, the tap while disabled and the tap under a locked group
    // together.
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    Tap(host);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AnAnimatedButtonTriggersTheStatesThatItsControllerHas)
{
    // Pressed and Disabled are the only parameters here, so any other state that the button enters
    // has nothing to trigger.
    WriteAsset("button.animator.json", R"({
        "parameters": { "Pressed": "trigger", "Disabled": "trigger" },
        "layers": [{ "name": "base", "states": { "rest": {}, "down": {}, "locked": { "clip": "locked" } },
                     "fromAnyState": [{ "to": "down", "when": "Pressed" }, { "to": "locked", "when": "Disabled" }] }] })");
    WriteAsset("locked.clip.json",
               R"({ "seconds": 1, "tracks": { ".color": "#FF0000", ".anchoredPosition": [0, -8] } })");
    const auto& animator = host.Add<Animator>("button");
    auto& button = host.Add<Button>();
    button.transition = Control::Transition::Animation;

    Press(kMiddle);
    EXPECT_EQ(animator.currentState().name, "down");
    Release(kMiddle);
    button.SetInteractable(false);
    // Both tracks hold a single value, so there is no need to wait for the clip's full second.
    RunFrames();
    EXPECT_EQ(host.Require<Image>().color, Color::Hex(0xFF0000));
    EXPECT_EQ(RectOf(host).anchoredPosition(), Vec2(0, -8));
}

TEST_F(ControlsTest, AToggleReportsChangesOnly)
{
    auto& toggle = host.Add<Toggle>();
    toggle.checkmark = host.AddChild("checkmark");
    std::vector<bool> reported;
    toggle.onValueChanged.Add(toggle, [&](bool on) { reported.push_back(on); });
    Tap(host);
    // The tap has already turned it on, so this call reports nothing.
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_THAT(reported, ElementsAre(true, false));
    EXPECT_FALSE(toggle.checkmark->activeSelf());
}

TEST_F(ControlsTest, ASliderJumpsToThePressAndFollowsTheFingerWithinItsRange)
{
    auto& slider = host.Add<Slider>();
    slider.minValue = 10;
    slider.maxValue = 50;
    slider.handleRect = AddRect(host, "handle");
    std::vector<float> reported;
    slider.onValueChanged.Add(slider, [&](float value) { reported.push_back(value); });

    Press({100, 200});
    EXPECT_EQ(slider.handleRect->screenRect().center().x, 100);
    for (const float x : {112.5f, 900.0f, 950.0f})
        MoveTo({x, 200});
    // 100 of 400 units is a quarter of the range: 10 + 0.25 * 40 = 20. At 900 the value is clamped
    // to 50, and 950 gives 50 again, which is no change and isn't reported.
    EXPECT_THAT(reported, ElementsAre(20, 21.25f, 50));
}

TEST_F(ControlsTest, AMaskedFieldTakesWholeCharactersWhileItHasTheKeyboard)
{
    auto& field = host.Add<TextField>();
    field.label = host.AddChild("label").Add<Label>();
    field.masked = true;
    field.characterLimit = 3;
    const auto type = [](std::string_view text) {
        Input::FeedText(text);
        RunFrames();
    };

    // The field hasn't been tapped yet, so this text is dropped.
    type("early");
    Tap(host);
    type("aệồz");
    // The limit counts characters, not bytes: the accented letters take several bytes each, and it
    // is the fourth character that is cut off.
    EXPECT_EQ(field.text(), "aệồ");
    Input::FeedKey("backspace", true);
    RunFrames();
    // A tap elsewhere takes the keyboard away, so what follows is dropped too.
    Tap({900, 900});
    type("late");
    EXPECT_EQ(field.text(), "aệ");
    // One star for each character, however many bytes it has.
    EXPECT_EQ(field.label->text(), "**");
}

class ScrollViewTest : public ControlsTest {
protected:
    ScrollViewTest()
    {
        view.content = content;
        content.Place({0, 1}, {0, 0}, {400, 2400});
        // With game time stopped, gliding and springing back have to run on unscaled time.
        Time::SetTimeScale(0);
    }

    static void Drag(float units, int frames)
    {
        Press(kMiddle);
        // The finger goes sideways as far as it goes up or down, so a horizontal offset of 0
        // afterwards shows that the view ignored that part.
        for (int frame = 1; frame <= frames; ++frame)
            MoveTo(kMiddle + Vec2{units, units} * float(frame) / float(frames));
    }
    // Releases where the pointer already is, so that letting go adds no movement of its own.
    static void LetGo() { Release(Input::pointerPosition()); }
    float scrolled() const { return content.anchoredPosition().y; }

    ScrollView& view = host.Add<ScrollView>();
    RectTransform& content = AddRect(host, "content");
};

TEST_F(ScrollViewTest, AFlickGlidesOnAndAFingerStopsIt)
{
    Drag(300, 10);
    EXPECT_EQ(content.anchoredPosition(), Vec2(0, 300));
    LetGo();
    RunFrames(10);
    const float glided = scrolled();
    EXPECT_GT(glided, 450);

    Press(kMiddle);
    RunFrames(10);
    EXPECT_EQ(scrolled(), glided);
}

TEST_F(ScrollViewTest, PulledPastItsEndItResistsThenSpringsBackAndGoesQuiet)
{
    int reports = 0;
    view.onValueChanged.Add(view, [&](Vec2) { ++reports; });
    Drag(-300, 10);
    // The finger went 300 units past the end, but the content follows by less than 200.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    EXPECT_GT(view.normalizedPosition(kVertical), 1);
    LetGo();
    Press(kMiddle);
    // Read after the press, since the content has already started back by then and must continue
    // from this offset without a jump.
    const float caught = scrolled();
    MoveTo(kMiddle - Vec2{0, 30});
    EXPECT_LT(scrolled(), caught) << "caught on its way back, it follows the finger from where it is";
    LetGo();
    RunSeconds(1.5f);
    EXPECT_EQ(view.normalizedPosition(kVertical), 1);
    // Reset here, so that the last check sees only reports made after the view has settled.
    EXPECT_GT(std::exchange(reports, 0), 10);
    RunFrames(5);
    EXPECT_EQ(reports, 0);
}

TEST_F(ScrollViewTest, TheNormalisedPositionIsUnclampedAndTheWheelStopsAtTheEnds)
{
    // The offset is (1 - position) * 2000: 0.75 gives 500, and -0.25 gives 2500, which is past the
    // end. The loop runs no frames, so nothing has a chance to spring back.
    for (const auto& [position, expected] : {std::pair{-0.25f, 2500.0f}, {0.0f, 2000.0f}, {0.75f, 500.0f}}) {
        view.SetNormalizedPosition(kVertical, position);
        EXPECT_EQ(scrolled(), expected);
        EXPECT_EQ(view.normalizedPosition(kVertical), position);
    }
    MoveTo(kMiddle);
    Input::FeedWheel({0, 50});
    RunFrames();
    // The wheel starts from the offset of 500 left by the loop and, unlike a finger, doesn't pull
    // past the end.
    EXPECT_EQ(scrolled(), 0);

    content.SetSize(kVertical, 100);
    RunSeconds(1);
    // Content shorter than the view rests against the view's top edge, at 400.
    EXPECT_EQ(content.screenRect().max.y, 400);
}

}
}
