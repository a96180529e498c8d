#include "content/modes/green_red_light/green_red_light_hud.h"

#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"
#include "content/kit/results.h"
#include "content/kit/sticks.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/player_controller.h"
#include "ui/widgets/safe_area.h"

namespace bonko::SquidGame {
namespace {

constexpr float kLightSize = 230;
constexpr float kTimerInset = 48;
constexpr float kTimerHeight = 96;
constexpr float kHintInset = 150;
constexpr float kHintHeight = 62;
constexpr Vec2 kHandTravel{0, 160};
constexpr float kHandSide = 330;
/// The lobby is centred between the timer's place and the drag hint, a little below the middle, so that on a squat
/// screen it stays clear of the scoreboard at the finish line.
constexpr float kLobbyTop = kTimerInset + kTimerHeight + 24;
constexpr float kLobbyBottom = kHintInset + kHintHeight + 28;
constexpr float kLobbyDrop = 20;
/// How high the finger pulls the stick, as a share of the screen's height: where a thumb rests, below the runner.
/// Pulled higher, it would cover the runners, the watcher and the top bar.
constexpr float kStickHighest = 0.25f;

/// A big round lamp with its word under it.
Object& Lamp(Object& parent, std::string name, kit::Tone tone, std::string_view word)
{
    const auto lamp =
        kit::Box(parent, std::move(name)).Size(kLightSize + 60, kLightSize + 70).At(kit::TopLeft, {0, 20});
    kit::Rays(lamp, "rays", kLightSize + 60, tone).At(kit::Top, {0, -20});
    kit::Animate(kit::Showcase(lamp, "bulb", tone == kit::Tone::Mint ? "play" : "pause", 150).At(kit::Top, {0, 40}),
                 {.pulse = 0.05f, .seconds = 0.6f});
    kit::Title(lamp, "word", word, 70).At(kit::Bottom, {0, 10});
    return lamp;
}

void BuildLobby(Object& safeArea, GreenRedLightMode& mode)
{
    const auto lobby = kit::AboveBanner(safeArea, "lobbyUI");
    mode.lobbyUI = lobby;
    const auto band = kit::Box(lobby, "band").Fill({.top = kLobbyTop, .bottom = kLobbyBottom});
    const auto column = kit::Column(band, "column", 36).At(kit::Center, {0, -kLobbyDrop});
    kit::Animate(kit::Title(column, "title", "Green Light,\nRed Light", 120), {.sway = 2, .seconds = 3});
    mode.textCurrentLevel = kit::Title(column, "textCurrentLevel", "Level 1", 76).Tint(ColorOf(kit::Tone::Sun));
    const auto start = kit::Button(column, "buttonStartPlay", "Play", kit::Tone::Mint, "play").Size(520, 170);
    kit::Animate(start, {.pulse = 0.04f, .seconds = 1.1f});
    mode.buttonStartPlay = start;
}

void BuildPlaying(Object& safeArea, GreenRedLightMode& mode)
{
    const auto playing = kit::AboveBanner(safeArea, "playingUI").Hidden();
    mode.playingUI = playing;
    mode.green = Lamp(playing, "green", kit::Tone::Mint, "Run!");
    mode.red = Lamp(playing, "red", kit::Tone::Coral, "Freeze!");
    mode.red->SetActive(false);
    const auto clock = kit::Counter(playing, "timer", "clock", "65")
                           .Size(260, kTimerHeight)
                           .At(kit::TopRight, {kit::kMargin, kTimerInset});
    mode.textTimer = clock.label();
}

void BuildTutorial(Object& safeArea, GreenRedLightMode& mode)
{
    const auto hint = kit::AboveBanner(safeArea, "movementTutorial");
    mode.movementTutorial = hint;
    kit::Animate(
        kit::Title(hint, "label", "Drag up to run, let go to freeze!", kHintHeight).At(kit::Bottom, {0, kHintInset}),
        {.pulse = 0.04f});
    // It drags up, as the line says, and beside the lobby's button, which a squat screen brings down close to the line.
    kit::HintHand(hint, "hand", kHandTravel).At(kit::Bottom, {kHandSide, 420});
}

void BuildWinScreen(Object& root, GreenRedLightMode& mode)
{
    const auto popup = kit::ResultPopup(root, "You made it!", kit::Mood::Win, {.tune = false});
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(kit::Mood::Win));
    mode.winUI = popup.window;
    const auto card = kit::StatCard(popup.content, "reward", "Reward", "coin", {560, 260});
    mode.textWinReward = card.label().Tint(ColorOf(kit::Tone::Sun));
    const auto counter = kit::CoinCounter(popup.content).Size(340, 88).Hidden();
    counter->useAbbreviated = false;
    mode.coinDisplayer = counter;

    const auto x2 = kit::AdButton(popup.actions, "buttonX2WinReward", "Get x2").Size(620, 168).At(kit::Top, {0, 8});
    kit::Animate(x2, {.pulse = 0.03f, .seconds = 1.1f});
    mode.buttonX2WinReward = x2;
    mode.buttonHome_Win = kit::WayOut(popup.actions, "buttonHome_Win", kit::Way::Home);
    mode.buttonNext = kit::WayOut(popup.actions, "buttonNext", kit::Way::Next);
}

void BuildLoseScreen(Object& root, GreenRedLightMode& mode)
{
    const auto popup = kit::ResultPopup(root, "Caught!", kit::Mood::Lose, {.actionsHeight = 200});
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(kit::Mood::Lose));
    mode.loseUI = popup.window;
    mode.loseTitle = popup.title;
    mode.timeUpTitle = "Time's up!";
    kit::Paragraph(popup.content, "text", "Freeze when it turns round,\nand reach the line in time!", 720, 50);
    mode.buttonHome_Lose = kit::WayOut(popup.actions, "buttonHome_Lose", kit::Way::Home);
    mode.buttonReplay = kit::WayOut(popup.actions, "buttonReplay", kit::Way::Replay);
}

}

void BuildHud(GreenRedLightMode& mode)
{
    Object& screen = kit::FullScreen(mode.object().AddChild("UI"));
    const auto joystick = kit::FloatingJoystick(screen);
    auto& area = joystick.object().parent()->Require<JoystickArea>();
    // Only under the finger: at rest it would hide the runner.
    area.disableJoystickWhenPointerUp = true;
    area.highestShare = kStickHighest;
    mode.mainPlayer->joystick = joystick;
    Object& safeArea = kit::Box(screen, "Safe Area").Fill();
    safeArea.Add<SafeArea>();
    BuildLobby(safeArea, mode);
    BuildPlaying(safeArea, mode);
    BuildTutorial(safeArea, mode);
    BuildWinScreen(mode.object().AddChild("winUI"), mode);
    BuildLoseScreen(mode.object().AddChild("loseUI"), mode);
}

}
