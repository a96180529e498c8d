#include "content/modes/hide_and_seek/hide_and_seek_hud.h"

#include "content/kit/kit.h"
#include "content/kit/results.h"
#include "engine/core/object.h"
#include "engine/core/palette.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/hud_views.h"
#include "modes/hide_and_seek/view/joystick.h"
#include "ui/audio/audio_asset.h"
#include "ui/widgets/safe_area.h"

namespace bonko::HideAndSeek {
namespace {

/// Hiders and seekers caught, at most: the largest level's units but one.
constexpr int kSlots = 7;
constexpr float kSlotSize = 92;
/// The stick's base and knob across, and how far the knob travels: a full push is one unit of speed.
constexpr float kStickBase = 270;
constexpr float kStickKnob = 130;
constexpr float kStickTravel = 80;
/// The countdown's caption and number, with room for the number's pulse.
constexpr float kCountdownWidth = 900;
constexpr float kCountdownHeight = 420;
constexpr float kCountdownInset = 150;

void BuildMenu(Object& safeArea, GameView& view)
{
    const auto menu = kit::AboveBanner(safeArea, "menuHud");
    auto& hud = menu.object().Add<MenuHud>();
    view.MenuHud = hud;
    // The name over the maze, the choice under it.
    const auto heading = kit::Column(menu, "heading", 20).At(kit::Top, {0, 130});
    kit::Animate(kit::Title(heading, "title", "Hide and Seek", 130), {.sway = 2, .seconds = 3});
    hud.TxtLevelName = kit::Title(heading, "TxtLevelName", "Level 1", 80).Tint(ColorOf(kit::Tone::Sun));
    const auto column = kit::Column(menu, "column", 30).At(kit::Bottom, {0, 40});
    const auto row = kit::Row(column, "buttons", 40);
    const auto hide = kit::Button(row, "BtnHide", "Hide", kit::Tone::Mint, "heart").Size(430, 170);
    kit::Animate(hide, {.pulse = 0.04f, .seconds = 1.1f});
    hud.BtnHide = hide;
    hud.BtnSeek = kit::Button(row, "BtnSeek", "Seek", kit::Tone::Sky, "star").Size(430, 170);
    // On a card, so that it reads over the maze and its toys.
    const auto card = kit::Card(column, "hintCard").Size(960, 150);
    kit::Paragraph(card, "hint", "Drag anywhere to move. Hide until the clock\nruns out, or seek out everyone in time!",
                   900, 42)
        .At(kit::Center);
}

void BuildClock(Object& hudRoot, GameHud& hud)
{
    const auto clock = kit::Box(hudRoot, "timeLeft").Size(640, 180).At(kit::Top, {0, 40});
    const auto pill = kit::Counter(clock, "clock", "clock", "0:45").Size(280, 96).At(kit::Top);
    hud._txtTimeLeft = pill.label();
    const auto bar = kit::ProgressBar(clock, "imgTimeLeft", kit::Tone::Sky).Size(600, 56).At(kit::Bottom);
    hud._imgTimeLeft = bar;
    auto& colors = clock.object().Add<TimeCounterColors>();
    // A lively tone that still reads as text on the pill; ink would show the bar as an empty track.
    colors.regular = ColorOf(kit::Tone::Grape);
    colors.green = ColorOf(kit::Tone::Mint);
    colors.pink = ColorOf(kit::Tone::Coral);
    hud._colors = colors;
}

void BuildCountdown(Object& hudRoot, GameHud& hud)
{
    // Low, for both sides: the camera shows a zoomed-in seeker large in the upper half, and a hider small about a third
    // of the way down, which on a tablet leaves no room for the number's pulse between him and the caught units.
    const auto place = kit::Box(hudRoot, "countdownPlace")
                           .Size(kCountdownWidth, kCountdownHeight)
                           .At(kit::Bottom, {0, kCountdownInset});
    const auto countdown = kit::Column(place, "countdown", 50).At(kit::Top);
    hud._txtTimeToHideLabel = kit::Title(countdown, "txtTimeToHideLabel", "Time to Hide", 90);
    hud._txtTimeToHide = kit::Title(countdown, "txtTimeToHide", "3", 220).Tint(ColorOf(kit::Tone::Sun));
}

void BuildStick(Object& screen, GameHud& hud)
{
    // Shown only under the finger: at rest it would hide the maze.
    const auto area = kit::Box(screen, "Joystick").Fill();
    auto& joystick = area.object().Add<Joystick>();
    const auto circle = kit::Picture(area, "circle", "kit/joystick_base").Size(kStickBase, kStickBase);
    joystick.circle = circle.object();
    joystick.dot = kit::Picture(circle, "dot", "kit/joystick_handle").Size(kStickKnob, kStickKnob).object();
    joystick.maxRadius = kStickTravel;
    hud.Joystick = joystick;
}

void BuildUnitsHolder(Object& top, GameView& view)
{
    const auto holder = kit::Box(kit::Box(top, "unitsHolderHud").Fill(), "slots").Size(900, 200).At(kit::Top, {0, 240});
    auto& hud = holder.object().Add<UnitsHolderHud>();
    view.UnitsHolderHud = hud;
    const auto row = kit::Row(holder, "row", 14).At(kit::Top);
    for (int index = 0; index < kSlots; ++index) {
        // Lilac while empty, a socket waiting for its unit rather than a blank button.
        const auto slot = kit::Picture(row, fmt::format("slot_{}", index), "kit/pill")
                              .Size(kSlotSize, kSlotSize)
                              .Tint(Palette::Get("grape+45"));
        slot.object().SetActive(false);
        hud._greenHolders.push_back(
            kit::Icon(slot, "green", "check", kSlotSize - 20).Tint(ColorOf(kit::Tone::Mint)).Hidden().object());
        hud._yellowHolders.push_back(kit::Icon(slot, "yellow", "star", kSlotSize - 20).Hidden().object());
    }
    hud._txtOnlyOneLeft = kit::Title(holder, "txtOnlyOneLeft", "Only one left!", 60).At(kit::Bottom).Hidden().object();
}

void BuildGameHud(Object& screen, GameView& view)
{
    Object& root = kit::Box(screen, "gameHud").Fill();
    auto& hud = root.Add<GameHud>();
    view.GameHud = hud;
    BuildStick(root, hud);
    const auto top = kit::AboveBanner(kit::Box(root, "Safe Area").Fill().object(), "top");
    top.object().Add<SafeArea>();
    BuildClock(top, hud);
    const auto coins = kit::Counter(top, "coins", "coin", "0").Size(260, 96).At(kit::TopLeft, {kit::kMargin, 70});
    hud._txtCoins = coins.label();
    BuildCountdown(top, hud);
    // Part of the match's bar, so that it goes with the clock and the coins when the match ends.
    BuildUnitsHolder(top, view);
    // A solid dart with the titles' ink, so that it reads over the maze's pale walls and is not taken for a button.
    const auto arrow = kit::Icon(root, "radarIcon", "kit/pointer", 130).Hidden();
    arrow.rect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    hud.TrRadarIcon = arrow.rect();
    kit::Animate(arrow, {.pulse = 0.08f, .seconds = 0.7f});
}

void BuildWinScreen(Object& root, EndGameHud& hud)
{
    const auto popup = kit::ResultPopup(root, "You won!", kit::Mood::Win, {.tune = false});
    hud.winUI = popup.window;
    const auto card = kit::StatCard(popup.content, "reward", "Reward", "coin", {560, 260});
    hud.textWinReward = card.label().Tint(ColorOf(kit::Tone::Sun));
    hud.textWinReward->object().name = "textWinReward";
    const auto counter = kit::CoinCounter(popup.content).Size(340, 88).Hidden();
    counter->useAbbreviated = false;
    hud.coinDisplayer = counter;
    const auto x2 = kit::AdButton(popup.actions, "buttonX2WinReward", "Get x2").Size(620, 168).At(kit::Top, {0, 8});
    kit::Animate(x2, {.pulse = 0.03f, .seconds = 1.1f});
    hud.buttonX2WinReward = x2;
    hud.buttonHome_Win = kit::WayOut(popup.actions, "buttonHome_Win", kit::Way::Home);
    hud.buttonNext_Win = kit::WayOut(popup.actions, "buttonNext_Win", kit::Way::Next);
    hud.confettiVfx = kit::Confetti(root);
}

void BuildLoseScreen(Object& root, EndGameHud& hud)
{
    hud.hiderLost = {"Found you!", "Stay out of the seekers' sight:\nhide behind the walls!"};
    hud.seekerLost = {"Time's up!", "Follow the footprints and catch\neveryone before time runs out!"};
    const auto popup =
        kit::ResultPopup(root, hud.hiderLost.title, kit::Mood::Lose, {.actionsHeight = 200, .tune = false});
    hud.loseUI = popup.window;
    hud.loseTitle = popup.title;
    hud.loseTip = kit::Paragraph(popup.content, "text", hud.hiderLost.tip, 760, 50);
    hud.buttonHome_Lose = kit::WayOut(popup.actions, "buttonHome_Lose", kit::Way::Home);
    hud.buttonReplay_Lose = kit::WayOut(popup.actions, "buttonReplay_Lose", kit::Way::Replay);
}

void BuildEndScreen(Object& root, GameView& view)
{
    Object& screens = root.AddChild("endGameHud");
    auto& hud = screens.Add<EndGameHud>();
    view.EndGameHud = hud;
    hud.gameHud = view.GameHud;
    hud.winSfx = LoadSound("sounds/ui/win");
    hud.loseSfx = LoadSound("sounds/ui/lose");
    BuildWinScreen(screens.AddChild("winUI"), hud);
    BuildLoseScreen(screens.AddChild("loseUI"), hud);
    screens.SetActive(false);
}

}

void BuildHud(GameView& view)
{
    Object& screen = kit::FullScreen(view.object().AddChild("UI"));
    BuildGameHud(screen, view);
    Object& safeArea = kit::Box(screen, "Safe Area").Fill();
    safeArea.Add<SafeArea>();
    BuildMenu(safeArea, view);
    BuildEndScreen(view.object(), view);
}

}
