#include "content/modes/lazy_jump/lazy_jump_hud.h"

#include <map>
#include <string>

#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"
#include "content/kit/results.h"
#include "content/modes/lazy_jump/lobby_closing.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/result_screens.h"
#include "ui/widgets/safe_area.h"

namespace bonko::LazyJump {
namespace {

/// Where the tutorial hand shows the lift of a finger: up and to the right of Bonko.
constexpr Vec2 kHandTravel{120, 160};
/// The share of the height above the banner where the finger starts its lift, a little above him on every screen.
constexpr float kHandHeight = 0.47f;
/// The lobby's Play button stands low on the screen: the lift of the finger flings him too, and so only into the floor.
constexpr float kPlayLift = 40;
constexpr Vec2 kPlaySize{460, 170};
constexpr float kPlayPulse = 0.04f;
/// The lobby's line of how to play stands just above its Play button, below the floor, where it writes over no part of
/// a day.
constexpr float kControlLineLift = kPlayLift + kPlaySize.y + 16;
constexpr float kControlLineHeight = 74;
/// Once the lobby has closed, the first day's tutorial says it again at this share of the height above the banner: a
/// taller screen shows him higher, and a fixed place would write the line across him there, or under the hand's lift
/// on a tablet.
constexpr float kTutorialLineHeight = 0.26f;
/// The fire hint's bubble hangs from the top bar; the lobby's title stands high, clear of the first day's hand, or
/// else under the bubble.
constexpr float kFireHintTop = 190;
constexpr float kTitleTop = 200;
constexpr float kTitleUnderFireHint = 320;
/// The title and the day's goal under it, with the gap between them.
constexpr float kTitlePanelHeight = 290;
/// Room between the lobby's edges and the floor below, or what he must reach above.
constexpr float kClearance = 30;

/// How far below the top the lobby's title stands: lower on fire days, under the fire hint's bubble.
float TitleTop(bool hasFires)
{
    return hasFires ? kTitleUnderFireHint : kTitleTop;
}

void BuildTopBar(Object& safeArea, GameManager& manager)
{
    const auto bar = kit::AboveBanner(safeArea, "Always UI");
    manager.buttonBack = kit::IconButton(bar, "buttonBack", "back").At(kit::TopLeft, Vec2(kit::kMargin));
    manager.buttonReplay =
        kit::IconButton(bar, "buttonReplay", "replay", kit::Tone::Mint).At(kit::TopRight, Vec2(kit::kMargin));
    manager.textLevel =
        kit::Badge(bar, "textLevel", "Day 1").Size(320, 96).At(kit::Top, {0, kit::kMargin + 12}).label();
}

/// What wins this level, in a few words: putting out its fires, or bringing him or the thing he carries to the goal.
std::string GoalLine(const Json& level)
{
    std::map<std::string, int> props;
    for (const Json& prop : level["props"].Items())
        ++props[prop["type"].As<std::string>()];
    if (props["fire"] > 0)
        return props["fire"] > 1 ? "Put out the fires!" : "Put out the fire!";
    return level["goal"]["kind"].AsOneOf<std::string>(
        {{"bed", "Get him to bed!"},
         {"sofa", "Get him onto the sofa!"},
         {"bath", "Get him into the bath!"},
         {"net", props["football"] > 0 ? "Carry the ball into the net!" : "Knock the teddy into the net!"}});
}

/// How to play, in one line.
kit::View<Label> ControlLine(const kit::View<>& section)
{
    return kit::Title(section, "hint", "Tap where he should fly", 62);
}

void BuildLobby(Object& safeArea, GameManager& manager, const Json& level, bool hasFires)
{
    const auto lobby = kit::AboveBanner(safeArea, "lobbyUI");
    manager.lobbyUI = lobby;
    kit::Backdrop(lobby).Fill(-400);
    const auto panel = kit::Column(lobby, "titlePanel", 20).At(kit::Top, {0, TitleTop(hasFires)});
    kit::Animate(kit::Title(panel, "title", "Lazy Jump", 130), {.sway = 2, .seconds = 3});
    kit::Title(panel, "goal", GoalLine(level), 72).Tint(ColorOf(kit::Tone::Sun));
    ControlLine(lobby).At(kit::Bottom, {0, kControlLineLift});
    const auto play = kit::Button(lobby, "buttonPlay", "Play", kit::Tone::Mint, "play")
                          .Size(kPlaySize.x, kPlaySize.y)
                          .At(kit::Bottom, {0, kPlayLift});
    kit::Animate(play, {.pulse = kPlayPulse, .seconds = 1.1f});
    manager.buttonPlay = play;
}

/// Gives its line of how to play, which shows once the lobby has closed.
Object& BuildTutorial(Object& safeArea, GameManager& manager)
{
    const auto tutorial = kit::AboveBanner(safeArea, "tutorial");
    const auto line = ControlLine(tutorial);
    line.rect().SetAnchors({0.5f, kTutorialLineHeight}, {0.5f, kTutorialLineHeight});
    line.rect().SetAnchoredPosition({0, 0});
    line.object().SetActive(false);
    // At a share of the height, as he is: at the middle a short screen would lift it into the lobby's title.
    const auto hand = kit::HintHand(tutorial, "hand", kHandTravel);
    hand.rect().SetAnchors({0.5f, kHandHeight}, {0.5f, kHandHeight});
    hand.rect().SetAnchoredPosition({140, 0});
    manager.tutorial = tutorial;
    return line.object();
}

void BuildFireHint(Object& safeArea)
{
    // Found by this name when the last fire is out.
    const auto bubble =
        kit::Badge(kit::AboveBanner(safeArea, "Help_bubble"), "hint", "Put out the fire!").Size(600, 110);
    kit::Animate(bubble.At(kit::Top, {0, kFireHintTop}), {.pulse = 0.04f, .seconds = 1.2f});
}

kit::ButtonView WayOut(const kit::ResultParts& popup, std::string name, kit::Way way)
{
    const auto button = kit::WayOut(popup.actions, std::move(name), way);
    kit::PopIn(button);
    return button;
}

LazyJumpWinUI& BuildWinScreen(Object& root)
{
    root.SetActive(false);
    auto& screen = root.Add<LazyJumpWinUI>();
    const auto popup = kit::ResultPopup(root, "Sweet dreams!", kit::Mood::Win, {.tune = false});
    screen.window = popup.window;
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(kit::Mood::Win));
    screen.textReward = kit::StatCard(popup.content, "textReward", "Reward", "coin", {744, 290}).label();
    // Under the reward, as on the other modes' win screens: in the screen's corner it would cover the top bar's Replay.
    screen.coinDisplayer = kit::CoinCounter(popup.content).Size(340, 88);
    const auto offer = kit::Box(popup.actions, "offer").Size(620, 168).At(kit::Top, {0, 8});
    kit::Animate(offer, {.pulse = 0.03f, .seconds = 1.1f});
    screen.buttonMultiCoinReward = kit::AdButton(offer, "buttonMultiCoinReward", "Get x2").Fill();
    screen.buttonBackToHome = WayOut(popup, "buttonBackToHome", kit::Way::Home);
    screen.buttonNextLevel = WayOut(popup, "buttonNextLevel", kit::Way::Next);
    return screen;
}

LazyJumpLoseUI& BuildLoseScreen(Object& root)
{
    root.SetActive(false);
    auto& screen = root.Add<LazyJumpLoseUI>();
    const auto popup = kit::ResultPopup(root, "Oops!", kit::Mood::Lose, {.actionsHeight = 200, .tune = false});
    screen.window = popup.window;
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(kit::Mood::Lose));
    kit::Paragraph(popup.content, "text", "Bonko missed his nap.\nHave another go!", 720, 54);
    screen.buttonBackToHome = WayOut(popup, "buttonBackToHome", kit::Way::Home);
    screen.buttonReplayLevel = WayOut(popup, "buttonReplayLevel", kit::Way::Replay);
    return screen;
}

}

LobbyEdges LobbyEdgesOf(const Json& level)
{
    const bool hasFires = level["extinguisher"].Or(false);
    return {.bottom = kit::kBannerHeight + kControlLineLift + kControlLineHeight + kClearance,
            .top = TitleTop(hasFires) + kTitlePanelHeight + kClearance};
}

void BuildHud(GameManager& manager, const Json& level, Camera& camera)
{
    const bool hasFires = level["extinguisher"].Or(false);
    Object& safeArea = kit::Box(kit::FullScreen(manager.object().AddChild("UI")), "Safe Area").Fill();
    safeArea.Add<SafeArea>();
    BuildTopBar(safeArea, manager);
    if (hasFires)
        BuildFireHint(safeArea);
    Object& tutorialLine = BuildTutorial(safeArea, manager);
    BuildLobby(safeArea, manager, level, hasFires);
    auto& closing = manager.lobbyUI->Add<LobbyClosing>();
    closing.camera = camera;
    closing.tutorialLine = tutorialLine;
    Object& popups = kit::FullScreen(manager.object().AddChild("Result UI"), kit::Layer::Popup);
    manager.winUI = BuildWinScreen(popups.AddChild("winUI"));
    manager.loseUI = BuildLoseScreen(popups.AddChild("loseUI"));
}

}
