/*
 * Assembles the screen that ends a run: it takes an ordinary popup, stands its panel in a column
 * between a stage for the mascot and a room for buttons, and shrinks that column as a whole. The
 * mood picks picture, rays and sound from one table and decides on sparkles and confetti. Sound
 * and confetti wait for the window to open, while pop-ins start over whenever their object is
 * enabled.
 */
#include "content/kit/results.h"

#include "content/kit/kit.h"
#include "engine/core/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "ui/audio/audio_asset.h"

namespace bonko::kit {

namespace {

constexpr float kPanelWidth = 840;
/// Above the panel, for Bonko.
constexpr float kHeadroom = 390;
/// Darker than behind other popups, because the buttons stand on it.
constexpr float kBackdropAlpha = 0.86f;
constexpr float kPopInSeconds = 0.35f;

struct MoodLook {
    std::string_view mascot;
    Tone rays;
    std::string_view sound;
};

MoodLook LookOf(Mood mood)
{
    // Indexed by the enum's value, so the rows must keep the order of `Mood`: Win, Lose, Hope. A
    // row with an empty sound opens silently.
    static constexpr MoodLook kLooks[] = {{"ui/bonko_cheering", Tone::Sun, "sounds/ui/win"},
                                          {"ui/bonko_dizzy", Tone::Grape, "sounds/ui/lose"},
                                          {"ui/bonko_hoping", Tone::Sky, {}}};
    return kLooks[static_cast<int>(mood)];
}

class Popper : public Component {
public:
    explicit Popper(float delaySeconds) : delaySeconds(delaySeconds) {}

private:
    void OnEnable() override
    {
        object().SetLocalScale(0);
        spring = tween::Scale(object(), 1, kPopInSeconds).SetEase(Ease::OutBack).SetDelay(delaySeconds).Unscaled();
    }
    // Without this, a tween from the last showing could still be scaling the object when the next
    // one starts from 0.
    void OnDisable() override { spring.Kill(); }

    float delaySeconds;
    Tween spring;
};

void Twinkle(Object& stage)
{
    const struct {
        Vec2 position;
        float size;
    } kSparkles[] = {{{-380, 150}, 84}, {{-300, 370}, 56}, {{360, 300}, 92}, {{410, 110}, 52}, {{220, 430}, 44}};
    float phase = 0;
    for (const auto& [position, size] : kSparkles) {
        const auto sparkle = Picture(stage, "sparkle", "kit/sparkle").Size(size).At(Bottom, position);
        // The phases step by 0.37 and wrap at 1, giving 0.37, 0.74, 0.11, 0.48 and 0.85, so no two
        // sparkles swell together.
        Animate(sparkle.Tint(Palette::Get("sun+55")), {.pulse = 0.35f, .seconds = 1.3f, .phase = phase += 0.37f});
    }
}

Ref<Image> BuildStage(Object& stage, Mood mood)
{
    Rays(stage, "rays", 1300, LookOf(mood).rays).At(Center, {0, -40});
    if (mood != Mood::Lose)
        Twinkle(stage);
    // The pop-in and the mascot's idle motion both set scale, so each needs an object of its own.
    // This box has no size and sits on the stage's bottom edge, so Bonko grows up from there.
    const auto entrance = Box(stage, "entrance").Size(0).At(Bottom);
    PopIn(entrance, 0.12f);
    return Mascot(entrance, "bonko", mood).At(Bottom, {0, -30});
}

void CelebrateOnOpening(Window& window, Mood mood, bool tune)
{
    WindowEditorEvent& onOpen = window.windowEvents.onOpen;
    if (const std::string_view sound = LookOf(mood).sound; tune && !sound.empty())
        onOpen.Add(window, [sound](const WindowEventData&) { PlaySound(sound); });
    if (mood != Mood::Win)
        return;
    for (const auto& [corner, lean] : {std::pair(BottomLeft, -20.0f), std::pair(BottomRight, 20.0f)}) {
        const Ref<UIParticleSystem> confetti = Confetti(window.object()).At(corner, {0, 400});
        confetti->object().SetLocalEulerAngles({0, 0, lean});
        onOpen.Add(confetti, [confetti](const WindowEventData&) { confetti->StartParticleEmission(); });
    }
}

}

ResultParts ResultPopup(Object& root, std::string_view title, Mood mood, ResultLook look)
{
    // The end of a run has the screen to itself: Bonko may rise over the HUD, so that the whole stack stays large.
    const PopupParts popup =
        Popup(root, title, {.closeButton = CloseButton::None, .width = kPanelWidth, .belowHud = false});
    Object& panel = popup.panel;
    root.Descendant("backdrop").Require<Image>().color.a = kBackdropAlpha;

    // Bonko, the panel and the buttons shrink as one.
    DestroyNow(panel.Get<ScaleToFit>());
    // The panel's own scaler had to go first, or it would shrink the panel a second time inside
    // the stack.
    const auto stack = Column(*panel.parent(), "stack", 0).ShrinkToFit(kMargin);
    const Ref<Image> mascot = BuildStage(Box(stack, "stage").Size(kPanelWidth, kHeadroom), mood);
    // The column takes its children in the order they join, so the panel has to come after the
    // stage and before the room for the buttons.
    panel.SetParent(stack, Keep::LocalPose);
    // The outer box is taller by the gap and the inset takes it off again, so by default the
    // actions get exactly 360.
    const auto actions =
        Box(Box(stack, "below").Size(kPanelWidth, look.actionsHeight + kGap), "actions").Fill({.top = kGap});

    CelebrateOnOpening(*popup.window, mood, look.tune);
    return {popup.window, popup.title, popup.content, actions, mascot};
}

std::string_view MascotPicture(Mood mood)
{
    return LookOf(mood).mascot;
}

View<Image> Mascot(Object& parent, std::string name, Mood mood)
{
    const auto mascot = Picture(parent, std::move(name), MascotPicture(mood));
    // Pivoted at the middle of its bottom edge, the picture rocks about its base and pulses
    // upwards, which keeps the edge to be hidden in place.
    mascot.rect().SetPivot({0.5f, 0});
    Animate(mascot,
            {.sway = 3, .pulse = mood == Mood::Win ? 0.03f : 0.01f, .seconds = mood == Mood::Win ? 0.9f : 2.4f});
    return mascot;
}

View<Image> StatCard(Object& parent, std::string name, std::string_view caption, std::string_view icon, Vec2 size)
{
    constexpr float kCaptionHeight = 68;
    const auto card = Card(parent, std::move(name)).Size(size.x, size.y);
    Heading(card, "caption", caption, 46).Tint(Palette::Get("ink+35")).At(Top, {0, 14});

    // What the caption and the bottom inset leave, which must match the insets of the box below:
    // 210 - 68 - 22 = 120 by default. The icon is then 96, and one line of the number fills the
    // height.
    const float height = size.y - kCaptionHeight - 22;
    const auto room = Box(card, "value").Fill({.left = 22, .top = kCaptionHeight, .right = 22, .bottom = 22});
    const auto row = Row(room, "row", 14).ShrinkToFit();
    if (!icon.empty())
        Icon(row, "icon", icon, height * 0.8f);
    const auto number = Title(row, "label", "0", height / TextStyle().lineHeight);
    BumpWhenChanged(icon.empty() ? number.object() : card.icon().object(), *number);
    return card;
}

ButtonView WayOut(Object& actions, std::string name, Way way)
{
    if (way == Way::Home)
        return Button(actions, std::move(name), "Home", Tone::Sky, "home").Size(400, 148).At(BottomLeft, {6, 0});
    const bool next = way == Way::Next;
    return Button(actions, std::move(name), next ? "Next" : "Replay", Tone::Mint, next ? "play" : "replay")
        .Size(400, 148)
        .At(BottomRight, {6, 0});
}

View<UIParticleSystem> Confetti(Object& parent, std::string name)
{
    Object& object = Box(parent, std::move(name)).Size(0).Floating();
    AttachEffect(object, "effects/screen_confetti", false);
    auto& confetti = object.Add<UIParticleSystem>();
    confetti.material = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    confetti.use3dRotation = true;
    return confetti;
}

void PopIn(Object& object, float delaySeconds)
{
    object.Add<Popper>(delaySeconds);
}

}
