/*
 * Puts small interface pieces on a panel and checks the outcome: materials, tints, child names,
 * sizes, positions and mesh corners. The tests share just the canvas and a 400 by 300 panel at
 * 100, 100, and many expected numbers follow from that rectangle. Where a piece works at its start
 * or over time, frames are run first; where a check follows a call directly, the effect has to be
 * immediate.
 */
#include "content/kit/kit.h"
#include "engine/core/time.h"
#include "engine/gui/drawing/mesh_builder.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "support/gui_test.h"
#include "support/near.h"
#include "ui/widgets/button_effects.h"
#include "ui/widgets/display_star.h"
#include "ui/widgets/grey_effect.h"
#include "ui/widgets/layout_element_size.h"
#include "ui/widgets/line_renderer_ui.h"
#include "ui/widgets/parallax_with_acceleration.h"
#include "ui/widgets/parallax_with_scroll_view.h"

namespace bonko {
namespace {

class SmallWidgetsTest : public GuiTest {
protected:
    Object& screen = AddCanvas().object();
    Object& panel = AddPanel(screen, "panel", {100, 100}, {400, 300});
};

TEST_F(SmallWidgetsTest, GrayLocksAndRecoloursUntilItIsLifted)
{
    Image& image = panel.Require<Image>();
    const auto own = image.material = kit::AdditiveMaterial();
    Label& label = panel.AddChild("label").Add<Label>();
    label.color = kit::Ink();
    auto& effect = panel.Add<GrayEffectUIReplaceMaterialWithShader>();
    effect.m_button = panel.Add<Button>();
    effect.m_listGraphic = {image};
    effect.m_listText = {label};

    effect.SetGray(true);
    // The second call must not store the grey look as the original, or lifting it would bring back
    // grey.
    effect.SetGray(true);
    EXPECT_EQ(image.material->grey, 1);
    EXPECT_EQ(label.color, effect.m_textColorWhenGray);
    EXPECT_FALSE(effect.m_button->interactable());
    // Frees the button at once, though the panel is still grey.
    effect.SetButtonInteractableWhenGray(true);
    EXPECT_TRUE(effect.m_button->interactable());

    effect.SetGray(false);
    EXPECT_EQ(image.material, own);
    EXPECT_EQ(label.color, kit::Ink());
}

TEST_F(SmallWidgetsTest, GreyStartsGreyWhateverIsStoredAndKeepsItsMaterial)
{
    Image& image = panel.Require<Image>();
    auto& effect = panel.Add<GreyEffect>();
    effect.m_button = panel.Add<Button>();
    effect.m_listImage = {image};
    effect.m_updateOnStart = true;
    RunFrames();
    const auto material = image.material;
    ASSERT_TRUE(material);
    EXPECT_EQ(material->grey, 1);
    // The flag says not grey while the image is grey and the button locked. SetIsGrey(false)
    // therefore has to act although it does not change the flag.
    EXPECT_FALSE(effect.IsGrey() || effect.m_button->interactable());

    effect.SetIsGrey(false);
    // The material stays in place, and only its grey amount goes back to 0.
    EXPECT_EQ(image.material, material);
    EXPECT_EQ(material->grey, 0);
    EXPECT_TRUE(effect.m_button->interactable());
}

TEST_F(SmallWidgetsTest, BothStarDisplaysFillLevelOverLevel)
{
    // Each prefab is named after its level, so the children's names read as a row of digits, to
    // match the sprite indices below.
    const auto star = [](std::string level) { return Prefab<>(level, [](Object& root) { RectOf(root); }); };
    auto& made = AddRect(screen, "made").object().Add<DisplayStar>();
    auto& slots = panel.Add<DisplayStarUseChild>();
    made.SetStar(1);
    slots.SetStar(1);
    EXPECT_EQ(log.TakeErrors("no stars"), 2);

    made.m_starEmptyTemplate = star("0");
    made.m_starLevelTemplates = {star("1"), star("2")};
    slots.m_spriteLevels = {kit::LoadSprite("star_empty"), kit::LoadSprite("star"), kit::LoadSprite("gem")};
    for (int i = 0; i < 5; ++i)
        slots.m_listStarImage.push_back(kit::Picture(panel, "slot"));

    // All five stars reach level 1 before one gets level 2: 7 is five ones with the first two
    // raised to 2. A negative count shows as 0, and one above 10 as full.
    const std::pair<int, std::string> kCases[] = {{-4, "00000"}, {3, "11100"},  {5, "11111"},
                                                  {7, "22111"},  {10, "22222"}, {11, "22222"}};
    for (const auto& [stars, expected] : kCases) {
        made.SetStar(stars);
        slots.SetStar(stars);
        std::string children, sprites;
        for (const Object* child : made.object().children())
            children += child->name;
        for (const Ref<Image>& slot : slots.m_listStarImage)
            sprites +=
                std::to_string(std::ranges::find(slots.m_spriteLevels, slot->sprite) - slots.m_spriteLevels.begin());
        EXPECT_EQ(children, expected) << stars;
        EXPECT_EQ(sprites, expected) << stars;
        // Five stars of two levels hold 10, so 11 is too many. Between them the two displays log
        // one such error.
        EXPECT_EQ(log.TakeErrors("template"), stars > 10);
    }
}

TEST_F(SmallWidgetsTest, SizeLimitsHaveTheLastWordOverAFitter)
{
    const auto label = kit::Body(screen, "label", "Hi");
    // Only the switch is set, so the 500 expected below is the component's own default.
    label.object().AddWith<LayoutElementMinSize>([](auto& least) { least.useMinWidth = true; });
    label.object().AddWith<LayoutElementMaxSize>([](auto& most) {
        most.useMaxWidth = true;
        most.maxWidth = 700;
    });
    RunFrames();
    EXPECT_EQ(label.rect().size().x, 500);
    EXPECT_LT(label.rect().size().y, 100);
    // Eighty letters would take the label past 700, and the upper limit has to stop it there.
    label->SetText(std::string(80, 'w'));
    RunFrames();
    EXPECT_EQ(label.rect().size().x, 700);
}

TEST_F(SmallWidgetsTest, APressShrinksEvenWhilePausedAndAShakeComesEveryOtherSecond)
{
    panel.AddWith<ShakeButtonEffect>([&](auto& shake) { shake.shakeTransform = panel; });
    // Each turn looks for a shake 0.1 s into its second. A quiet turn uses up the 0.1 s window and
    // rests 0.8 s; a shake ends the window early and is followed by 0.9 s. Both last about a
    // second, which keeps the turns in step with the shaking.
    for (const bool shakes : {false, true, false, true}) {
        RunSeconds(0.1f);
        EXPECT_EQ(RunUntil([&] { return std::abs(panel.rotation().z) > 0.01f; }, 0.1f), shakes);
        RunSeconds(shakes ? 0.9f : 0.8f);
    }

    panel.Add<ButtonClickEffect_Scale>();
    // With scaled time stopped, only an effect that runs on real time can reach 0.95 and return.
    // The press lands on the panel's centre.
    Time::SetTimeScale(0);
    Press({300, 250});
    RunSeconds(0.2f);
    EXPECT_EQ(panel.localScale().x, 0.95f);
    Release({300, 250});
    RunSeconds(0.2f);
    EXPECT_EQ(panel.localScale().x, 1);
}

TEST_F(SmallWidgetsTest, ABackgroundCoversItsViewAndFollowsTheScroll)
{
    ScrollView& view = panel.Add<ScrollView>();
    view.content = RectOf(AddPanel(panel, "content", Vec2(0), Vec2(2000)));
    RectTransform& background = AddRect(panel, "background");
    background.Place({0, 1}, Vec2(0), {100, 200});
    panel.AddWith<ParallaxWithScrollView>([&](auto& parallax) {
        parallax.m_scrollRect = view;
        parallax.m_objectParallax = background;
    });
    // 600 is one and a half times the view's width of 400, and the background's 1 to 2 shape then
    // gives 1200. No frame has run, so the size is set as the component is added.
    EXPECT_THAT(background.size(), IsNear(Vec2(600, 1200)));

    view.SetNormalizedPosition(kHorizontal, 1);
    view.SetNormalizedPosition(kVertical, 0.5f);
    RunFrames();
    // At the far right the spare width, 600 - 400 = 200, is used up. Halfway down it is half of
    // the spare height: (1200 - 300) / 2 = 450.
    EXPECT_THAT(background.anchoredPosition(), IsNear(Vec2(-200, 450)));
}

TEST_F(SmallWidgetsTest, TiltShiftsFartherThingsMoreAndRestBringsThemBack)
{
    Object& near = Object::Create("near");
    Object& far = Object::Create("far");
    auto& parallax = panel.Add<ParallaxWithAcceleration>();
    parallax.m_offsetXCurve = parallax.m_offsetYCurve = Curve::Linear({{0, 0}, {1, 1}});
    parallax.m_smoothTime = 0.01f;
    parallax.m_listTarget = {{100, near}, {400, far}};
    // Gives the component a frame at rest before the tilt. Shifts are relative to that reading,
    // which is why feeding it again at the end brings the far object back to 0.
    RunFrames();
    const Vec3 rest = Input::acceleration();

    Input::FeedAcceleration(rest + Vec3(0.1f, -0.2f, 0));
    RunSeconds(1);
    // Things move against the tilt. The near object has 100 / 400 of the far one's distance and
    // gets a quarter of its shift: 25 and 50 against 100 and 200.
    EXPECT_THAT(far.position(), IsNear(Vec3(-100, 200, 0), 0.1f));
    EXPECT_THAT(near.position(), IsNear(Vec3(-25, 50, 0), 0.1f));
    Input::FeedAcceleration(rest);
    RunSeconds(1);
    EXPECT_THAT(far.position(), IsNear(Vec3(0), 0.1f));
}

TEST_F(SmallWidgetsTest, ALineBecomesABandInItsGraphic)
{
    auto& graphic = panel.Add<LineRendererUI>();
    MeshBuilder mesh;
    mesh.Begin({});
    // With no line renderer on the panel there is nothing to draw, and the mesh must stay without
    // a batch.
    graphic.BuildMesh(mesh);
    EXPECT_TRUE(mesh.batches().empty());

    auto& line = panel.Add<LineRenderer>();
    line.startWidth = line.endWidth = 10;
    line.sharedMaterial = kit::AdditiveMaterial();
    // Point 0 is left at the origin, so the line runs from 0 to 100 along x.
    graphic.SetPositionCount(2);
    graphic.SetPosition(1, {100, 0, 0});
    graphic.BuildMesh(mesh);
    ASSERT_EQ(mesh.batches().size(), 1u);
    EXPECT_EQ(mesh.batches()[0].indices.size(), 6u);
    EXPECT_EQ(mesh.batches()[0].vertices[0].additive, 255);
    // Measured from the line's middle at 50, a corner lies 50 along and half the width, 5, across.
    // Dropping the signs makes the order of the corners irrelevant.
    for (const BatchVertex& corner : mesh.batches()[0].vertices)
        EXPECT_THAT(glm::abs(corner.position - Vec3(50, 0, 0)), IsNear(Vec3(50, 5, 0)));
}

}
}
