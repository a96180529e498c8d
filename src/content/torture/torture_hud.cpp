/*
 * Builds the playground's interface inside one safe area, as a section for playing, one for
 * reviving and one that is always there. Each builder stores its widgets in `TortureMode` and
 * gives small effect components the parts they animate or sound. The sections are made from back
 * to front: the revive shade covers the hit points and the auto button, while the back button,
 * weapon bar and coin counter stay above it.
 */
#include "content/torture/torture_hud.h"

#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"
#include "content/torture/weapon_bar.h"
#include "engine/audio/audio_source.h"
#include "game/torture/feel/hud_effects.h"
#include "game/torture/torture_mode.h"
#include "ui/widgets/safe_area.h"

namespace bonko::playground {
namespace {

/// Bars a second.
constexpr float kHpDrainSpeed = 1.2f;
/// How far the revive screen's shade reaches beyond the safe area, to cover the whole screen.
constexpr float kShadeOverhang = 400;
constexpr std::string_view kPieces = "torture/bonko_in_pieces";

void BuildHitPointBar(Object& parent, TortureMode& mode, HitCues& cues)
{
    const auto bar = kit::ProgressBar(parent, "hpProgressor").Size(700, 76).At(kit::TopLeft, {96, 196});
    // Both the value and its animated copy start full, so the bar does not run up to full at the
    // start.
    bar->value = bar->animateValue = 1;
    bar->animateValueMode = AnimateValueMode::Smooth;
    // At 1.2 bars a second, losing 0.3 of the bar takes about a quarter of a second to show.
    bar->animateValueSpeed = kHpDrainSpeed;
    mode.hpProgressor = bar;
    // Hangs over the bar's left end, from 66 units outside to 58 inside. The bar starts at 96, so
    // the heart still keeps 30 units from the edge.
    const auto badge = kit::Box(bar, "badge").Size(124).At(kit::Left, {-66, 0});
    cues.heart = kit::Icon(badge, "heart", "heart", 124);
}

void BuildAutoFireButton(Object& parent, TortureMode& mode)
{
    const auto button = kit::IconButton(parent, "buttonAutoAllWeapon", "auto_fire", kit::Tone::Sun)
                            .Size(168)
                            .At(kit::TopRight, {kit::kMargin + 8, 168});
    mode.buttonAutoAllWeapon = button;
    kit::Title(button.content(), "caption", "Auto", 50).At(kit::Bottom, {0, -30});

    auto& clock = button.object().Add<AutoFireClock>();
    // Taken from the mode now, which is why the spawner must be set before the interface is built.
    clock.spawner = mode.weaponAutoSpawner;
    clock.offer = kit::Icon(button.content(), "offer", "ad", 76).At(kit::TopLeft, {-28, -24});
    // Shares its corner with the ad mark and is slightly larger, 84 against 76. It starts hidden,
    // so the mark is what shows first.
    const auto seconds = kit::Badge(button.content(), "clock", "30").Size(84).At(kit::TopLeft, {-30, -26}).Hidden();
    clock.clock = seconds;
    clock.textSeconds = seconds.label();
}

Object& BuildHint(Object& parent)
{
    // Ends where the weapon bar begins, so the label below sits 16 units above the bar even if the
    // bar's height changes.
    const auto hint = kit::Box(parent, "hint").Fill({.bottom = kWeaponBarHeight});
    kit::Animate(kit::Title(hint, "label", "Tap or hold to bonk!", 66).At(kit::Bottom, {0, 16}), {.pulse = 0.04f});
    kit::HintHand(hint, "hand").At(kit::Center, {290, -190});
    // The label and the hand are both inside, so the cues can show or hide them as one.
    return hint;
}

void BuildPlayingUI(Object& safeArea, TortureMode& mode)
{
    // The cheat switches find this and the other sections by name.
    const auto playing = kit::AboveBanner(safeArea, "Playing UI");
    mode.playingUI = playing;
    // Added before the hit point bar, whose builder fills in the heart.
    auto& cues = playing.object().Add<HitCues>();
    BuildHitPointBar(playing, mode, cues);
    BuildAutoFireButton(playing, mode);
    cues.hint = BuildHint(playing);
}

void BuildReviveUI(Object& safeArea, TortureMode& mode)
{
    const auto screen = kit::AboveBanner(safeArea, "Revive UI");
    mode.reviveUI = kit::Fading(screen);
    kit::Backdrop(screen).Fill(-kShadeOverhang);
    // The counter at the top reaches down to 48 + 88 = 136, so a gap of 170 keeps the panel clear
    // of it. The gap at the bottom does the same for the weapon bar.
    const auto room = kit::Box(screen, "room").Fill({.top = 170, .bottom = kWeaponBarHeight});

    // All of it waits for the reward popup, which it would otherwise peep out from behind.
    const auto panel = kit::Column(room, "reviveFeaturePanel").ShrinkToFit(kit::kMargin);
    // Kept apart from `reviveUI`, so the shade can be up while the panel is still hidden.
    mode.reviveFeaturePanel = panel;
    kit::Title(panel, "title", "Bonko burst!", 112);
    const auto picture = kit::Box(panel, "picture").Size(780, 558);
    kit::Rays(picture, "rays", 860, kit::Tone::Grape);
    const auto pieces = kit::Picture(picture, "pieces", kPieces).Fill();
    kit::Animate(pieces, {.sway = 2, .seconds = 3});
    AttachSavedBonkoPicture(*pieces, kPieces);
    kit::Title(panel, "question", "Stitch him back together?", 60);

    // The buttons and their gap take 480 + 36 + 380 = 896 units, more than the 780 of the picture
    // above.
    const auto buttons = kit::Row(panel, "buttons", 36);
    mode.buttonReviveByAds = kit::AdButton(buttons, "buttonReviveByAds", "Revive").Size(480, 156);
    const auto byCoin = kit::PriceButton(buttons, "buttonReviveByCoin", "").Size(380, 156);
    mode.buttonReviveByCoin = byCoin;
    // The button is made with an empty caption, and the mode gets the label to put the price in.
    mode.textPriceReviveByCoin = byCoin.label();
}

void BuildAlwaysUI(Object& safeArea, TortureMode& mode)
{
    const auto always = kit::AboveBanner(safeArea, "Always UI");
    mode.buttonBack = kit::IconButton(always, "buttonBack", "back").At(kit::TopLeft, Vec2(kit::kMargin));
    kit::Title(always, "title", "Playground", 76).At(kit::TopLeft, {190, 44});
    mode.weaponItemUIManager = BuildWeaponBar(always, "List Weapon");

    // Every digit, so that each coin is seen to land.
    const auto counter = kit::CoinCounter(always).Size(340, 88).At(kit::TopRight, {kit::kMargin, 48});
    counter->useAbbreviated = false;
    mode.coinDisplayer = counter;
    auto& chime = counter.object().Add<CoinChime>();
    chime.counter = counter;
    // The chime has a source of its own on the counter's object, so it needs none from elsewhere
    // in the scene.
    chime.source = counter.object().Add<AudioSource>();
    chime.coinSfx = LoadSound("sounds/torture/coin");
}

}

void BuildHud(TortureMode& mode)
{
    Object& safeArea = kit::Box(kit::FullScreen(mode.object().AddChild("UI")), "Safe Area").Fill();
    // Sits on a box inside the full screen, so everything anchored to that box follows the safe
    // area. Whatever must cover the whole screen has to reach out beyond it, as the revive shade
    // does.
    safeArea.Add<SafeArea>();
    BuildPlayingUI(safeArea, mode);
    BuildReviveUI(safeArea, mode);
    BuildAlwaysUI(safeArea, mode);
}

}
