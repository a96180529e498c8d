/*
 * Builds the screen that covers a scene change and registers it as a prefab, along with the
 * setting that refers to it. BuildTransitionScreen puts a SceneTransitioner on the root and hands
 * it the window, background, hint text and progress bar as it creates them. The scenery is added
 * from back to front: sky, rays, clouds, then the meadow with Bonko, and the logo and bar go into
 * the safe area last.
 */
#include "content/ui/transition_screen.h"

#include "content/kit/kit.h"
#include "engine/core/resources.h"

namespace bonko {

namespace {

using kit::Tone;

constexpr float kLogoSize = 250;
/// How much of the screen's height lies below the meadow's picture.
constexpr float kGroundShare = 0.12f;
/// Bars a second. A load is over almost at once, so this is what fills the bar within the shortest transition.
constexpr float kBarGlideSpeed = 1.3f;

// The corner and inset place each cloud; a negative inset pushes it partly past the screen's edge.
void BuildClouds(Object& screen)
{
    struct Cloud {
        Alignment corner;
        Vec2 inset;
        float width;
    };
    const Cloud clouds[] = {{kit::TopLeft, {-50, 70}, 340},
                            {kit::TopRight, {30, 30}, 230},
                            {kit::Right, {-70, 90}, 320},
                            {kit::Left, {10, -70}, 210}};
    for (const Cloud& cloud : clouds) {
        const auto picture = kit::Picture(screen, "cloud", "kit/cloud").Size(cloud.width, cloud.width / 2);
        picture.At(cloud.corner, cloud.inset).Tint(kWhite.WithAlpha(0.9f));
        // The time grows with the width, so larger clouds drift more slowly: 340 wide gives 8.5
        // seconds and 210 gives 5.25.
        kit::Animate(picture, {.drift = {26, 0}, .seconds = cloud.width / 40});
    }
}

/// Bonko on a hill whose grass runs on to the bottom of the screen, however tall that is.
void BuildMeadow(Object& screen)
{
    // Fill stretches the ground over the whole screen, and lowering its top anchor then leaves it
    // only the bottom 12%. The order matters, since Fill sets the anchors too.
    const auto ground = kit::Picture(screen, "ground").Fill().Tint(kit::ColorOf(Tone::Mint));
    ground.rect().SetAnchorMax({1, kGroundShare});
    // Hangs from the ground's top edge, with the negative inset lifting it 400 above. The hill
    // therefore meets the ground at any screen height.
    const auto meadow = kit::Picture(ground, "meadow", "ui/meadow").At(kit::Top, {0, -400});

    kit::Picture(meadow, "shadow", "kit/disc").Size(400, 76).At(kit::Center, {0, -20}).Tint(kit::Ink().WithAlpha(0.2f));
    const auto doll = kit::Picture(meadow, "bonko", "ui/bonko_waving");
    // The pivot is 4% up the picture, about 28 of its 702, so Bonko sways and pulses from near his
    // feet and not from his middle.
    doll.rect().SetPivot({0.5f, 0.04f});
    doll.Size(540, 702).rect().SetAnchoredPosition({0, -24});
    kit::Animate(doll, {.sway = 3, .pulse = 0.015f, .seconds = 1.3f});
}

}

// The letters get phases of 0, 0.4, 0.8, 1.2 and 1.6, so the movement runs through the word
// instead of lifting all of it at once.
kit::View<RowLayout> BuildLogo(Object& parent)
{
    const std::pair<const char*, Tone> letters[] = {
        {"B", Tone::Coral}, {"o", Tone::Sun}, {"n", Tone::Mint}, {"k", Tone::Cream}, {"o", Tone::Grape}};
    const auto logo = kit::Row(parent, "logo", 12);
    float phase = 0;
    for (const auto& [letter, tone] : letters) {
        const auto label = kit::Title(logo, "letter", letter, kLogoSize).Tint(kit::ColorOf(tone));
        label->EditStyle().outlineWidth = 0.07f;
        kit::Animate(label, {.sway = 4, .pulse = 0.04f, .seconds = 1.6f, .phase = phase});
        phase += 0.4f;
    }
    return logo;
}

SceneTransitioner& BuildTransitionScreen(Object& root)
{
    auto& transitioner = root.Add<SceneTransitioner>();
    Object& screen = root.AddChild("transitionWindow");
    transitioner.window = kit::FadingScreen(screen, kit::Layer::Transition);
    transitioner.mainBackground = kit::Picture(screen, "mainBackground", "ui/sky").Fill();
    // The background fills the screen and catches taps, which keeps them from the scene underneath
    // during a transition.
    transitioner.mainBackground->raycastTarget = true;

    // The rays are anchored at kGroundShare, the same height as the ground's top, and raised 600
    // from there. They stay in line with Bonko however tall the screen is.
    const auto rays = kit::Picture(screen, "rays", "kit/rays").Size(1900).Tint(kWhite.WithAlpha(0.55f));
    // Behind Bonko's head.
    rays.rect().SetAnchors({0.5f, kGroundShare}, {0.5f, kGroundShare});
    rays.rect().SetAnchoredPosition({0, 600});
    kit::Animate(rays, {.spin = -8});
    BuildClouds(screen);
    BuildMeadow(screen);

    const auto safe = kit::SafeContent(screen);
    BuildLogo(safe).rect().SetAnchors({0.5f, 0.82f}, {0.5f, 0.82f});
    transitioner.textHint = kit::Title(safe, "textHint", "", 48).Size(960, 64).At(kit::Bottom, {0, 130});
    transitioner.progressor =
        kit::ProgressBar(safe, "progressor", Tone::Sun, kBarGlideSpeed).Size(760, 80).At(kit::Bottom, {0, 40});
    transitioner.listDeactiveWhenWaitSceneActivation = {transitioner.progressor->object()};
    return transitioner;
}

void RegisterTransitionScreen()
{
    const std::string path = fmt::format("{}/Scene Transitioner", SceneTransitionerSetting::kSampleFolder);
    // The default flag is set here and not in BuildTransitionScreen, so a screen built by calling
    // that function directly is not marked as the default.
    RegisterPrefab(path, [](Object& root) { BuildTransitionScreen(root).isDefault = true; });
    // The setting loads its prefab by the same path as the one registered above, so the two must
    // stay equal.
    Resources::Register<SceneTransitionerSetting>("Vorlan/Scene Transitioner Setting", [path] {
        return std::make_shared<SceneTransitionerSetting>(LoadPrefab(path));
    });
}

}
