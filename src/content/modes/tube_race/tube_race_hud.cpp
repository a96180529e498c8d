#include "content/modes/tube_race/tube_race_hud.h"

#include "ads/policy/auto_show_mrec_ads.h"
#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"
#include "content/kit/results.h"
#include "engine/gui/label.h"
#include "modes/tube_race/countdown.h"
#include "modes/tube_race/display_frame_rate.h"
#include "modes/tube_race/hand_tutorial.h"
#include "modes/tube_race/race_canvas.h"
#include "modes/tube_race/race_standings.h"
#include "modes/tube_race/result_screens.h"
#include "ui/widgets/safe_area.h"

namespace bonko::TubeRace {
namespace {

constexpr float kHandSize = 190;
/// The MRec's frame at the top of a result screen, its card inset within: the result sits below, also on a short
/// screen.
constexpr float kMRecRoom = 500;
/// One row of buttons under each result.
constexpr float kActionsHeight = 160;
/// The first place's reward and its doubling offer, side by side in the panel.
constexpr Vec2 kRewardCard{400, 180};
constexpr Vec2 kOffer{316, 150};
/// Where the hand's picture has its fingertip, which the swing pivots on.
constexpr Vec2 kFingertip{0.4f, 0.92f};
/// The place that a beaten rider finished in, on a card beside the words.
constexpr Vec2 kPlaceCard{250, 230};
constexpr float kBesidePlaceCard = 470;

/// Shows the place that the HUD's counter shows, which the result's dimmed backdrop covers.
class EchoPlace : public Component {
public:
    Ref<Label> place, echo;

private:
    void OnLateUpdate() override
    {
        if (place && echo && echo->text() != place->text())
            echo->SetText(place->text());
    }
};

void BuildStartPanel(Object& safeArea, GameCanvasControl& canvas, UiManager& hud)
{
    const auto panel = kit::AboveBanner(safeArea, "gameplayPanel");
    auto& control = panel.object().Add<GameplayPanelControl>();
    canvas.gameplayPanelControl = control;
    const auto badge = kit::Badge(panel, "levelBadge", "Level 1").Size(300, 92).At(kit::TopLeft, Vec2(kit::kMargin));
    control.levelBadge = badge;
    control.levelNumberText = badge.label();
    const auto bar = kit::Box(panel, "progressBar").Size(560, 64).At(kit::Top, {160, kit::kMargin + 14});
    control.progressBar = bar;
    hud.fillBar = kit::ProgressBar(bar, "fillBar", kit::Tone::Mint).Fill();
    control.progressFillBar = hud.fillBar;
    const auto tap = kit::Title(panel, "tapToPlayText", "Tap and drag to steer", 70).At(kit::Top, {0, 300});
    control.tapToPlayText = tap;
    const auto tutorial = kit::Box(panel, "handTutorial").Size(0).At(kit::Bottom, {0, 170});
    auto& hand = tutorial.object().Add<HandTutorialControl>();
    hand.HandSlider =
        kit::Picture(tutorial, "HandSlider", "kit/bar_track").Size(2 * HandTutorialControl::kReach + 120, 40);
    const auto finger = kit::Icon(tutorial, "Hand", "hand", kHandSize);
    finger.rect().SetPivot(kFingertip);
    hand.Hand = finger;
    control.handTutorialControl = hand;
    tutorial.object().SetActive(false);
}

void BuildPlace(Object& safeArea, UiManager& hud)
{
    const auto place = kit::AboveBanner(safeArea, "placeUI");
    hud.playerPos = kit::Title(place, "playerPos", "6th", 130).At(kit::TopRight, {kit::kMargin, 120});
}

void BuildCountdown(Object& safeArea)
{
    const auto section = kit::AboveBanner(safeArea, "countdown");
    auto& timer = section.object().Add<Timer>();
    const auto bg = kit::Rays(section, "bg", 620).At(kit::Center, {0, 160});
    timer.bg = bg;
    timer.counter = kit::Title(section, "counter", "3", 220).At(kit::Center, {0, 160});
    timer.tickSfx = LoadSound("sounds/ui/tick");
    timer.goSfx = LoadSound("sounds/ui/go");
}

/// For those tuning a level; off unless an alignment is chosen.
void BuildFrameRateReadout(Object& screen)
{
    Object& readout = kit::Box(screen, "DisplayFrameRate").Fill();
    readout.Add<DisplayFrameRate>().label = readout.Add<Label>();
}

void BuildTags(Object& screen, RaceManager& board, size_t count)
{
    // Above the banner strip, which would cover a tag that slid under it.
    const auto tags = kit::AboveBanner(screen, "placeTags");
    for (size_t i = 0; i < count; ++i) {
        auto tag = kit::Title(tags, fmt::format("tag_{}", i), "", i == 0 ? 64 : 48);
        tag.Size(200, 80);
        board.tags.push_back(tag);
    }
}

template <class Screen>
struct Built {
    Screen& screen;
    kit::ResultParts popup;
};

template <class Screen>
Built<Screen> ScreenOn(Object& root, std::string_view title, kit::Mood mood, std::string onwardName, kit::Way onward)
{
    root.SetActive(false);
    auto& screen = root.Add<Screen>();
    const auto popup = kit::ResultPopup(root, title, mood, {.actionsHeight = kActionsHeight, .tune = false});
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(mood));
    kit::View<>(RectOf(root.Descendant("room"))).Fill({.top = kMRecRoom});
    screen.window = popup.window;
    // Closed, it stays on but unseen and untappable: the screen's timeline runs on the same object.
    popup.window->disableWhenClosed = false;
    Object& mRec = root.AddChild("autoShowMRec");
    // In the corner across from the coin counter, which it would cover in the middle.
    mRec.Add<AutoShowMRecAds>().position = MRecPosition::TopLeft;
    mRec.SetActive(false);
    screen.autoShowMRec = mRec;
    screen.buttonHome = kit::WayOut(popup.actions, "buttonHome", kit::Way::Home);
    screen.buttonReplay = kit::WayOut(popup.actions, std::move(onwardName), onward);
    return {screen, popup};
}

void BuildResultScreens(Object& root, GameOverPanelControl& panel, Ref<Label> shownPlace)
{
    Object& popups = kit::FullScreen(root, kit::Layer::Popup);
    auto [lose, losePopup] =
        ScreenOn<LoseUI>(popups.AddChild("loseUI"), "Wrecked!", kit::Mood::Lose, "buttonReplay", kit::Way::Replay);
    lose.failedBanner =
        kit::Paragraph(losePopup.content, "failedBanner", "Bonko flew off the slide.\nStay inside the tube!", 720, 54)
            .object();
    lose.playerExplosionSfx = LoadSound("sounds/tube_race/wreck");
    lose.loseSfx = LoadSound("sounds/ui/lose");
    panel.loseUI = lose;

    auto [other, otherPopup] = ScreenOn<NotNumberOneUI>(popups.AddChild("notNumberOneUI"), "So close!", kit::Mood::Hope,
                                                        "buttonReplay", kit::Way::Replay);
    const auto standing = kit::Row(otherPopup.content, "standing", 24);
    const auto place = kit::StatCard(standing, "placeCard", "Place", {}, kPlaceCard);
    auto& echo = place.object().Add<EchoPlace>();
    echo.place = shownPlace;
    echo.echo = place.label();
    const auto words = kit::Column(standing, "words", 12);
    other.titleBanner = kit::Title(words, "titleBanner", "Beaten to the line", 50).object();
    other.failedBanner =
        kit::Paragraph(words, "failedBanner", "Only first place wins the level.", kBesidePlaceCard, 46).object();
    other.loseSfx = LoadSound("sounds/ui/lose");
    panel.notNumberOneUI = other;

    auto [first, firstPopup] = ScreenOn<NumberOneUI>(popups.AddChild("numberOneUI"), "First place!", kit::Mood::Win,
                                                     "buttonNext", kit::Way::Next);
    // The ribbon is the title that springs in: the screen is short once the MRec takes the top.
    first.titleBanner = *firstPopup.title->object().parent();
    // Each in a room of its own, so that neither moves when the other appears.
    const auto prize = kit::Row(firstPopup.content, "prize");
    const auto card = kit::StatCard(kit::Box(prize, "rewardRoom").Size(kRewardCard.x, kRewardCard.y), "rewardPanel",
                                    "Reward", "coin", kRewardCard);
    first.rewardPanel = card.object();
    first.textWinReward = card.label();
    first.coinDisplayer = kit::CoinCounter(first.object()).At(kit::TopRight, {kit::kMargin, kit::kMargin});
    const auto offer = kit::Box(prize, "offer").Size(kOffer.x, kOffer.y);
    first.buttonX2WinReward = kit::AdButton(offer, "buttonX2WinReward", "Get x2").Fill();
    first.winSfx = LoadSound("sounds/ui/win");
    panel.numberOneUI = first;
}

}

GameCanvasControl& BuildRaceCanvas(Object& root, const RaceHudParts& parts)
{
    auto& canvas = root.Add<GameCanvasControl>();
    Object& screen = kit::FullScreen(root.AddChild("UI"));
    auto& board = root.Add<RaceManager>();
    board.vehicles = parts.vehicles;
    BuildTags(screen, board, parts.vehicles.size());
    Object& safeArea = kit::Box(screen, "Safe Area").Fill();
    safeArea.Add<SafeArea>();
    auto& hud = root.Add<UiManager>();
    hud.raceManager = board;
    hud.playerPath = parts.player;
    hud.finish = parts.finish;
    BuildStartPanel(safeArea, canvas, hud);
    BuildPlace(safeArea, hud);
    BuildCountdown(safeArea);
    BuildFrameRateReadout(screen);
    Object& over = root.AddChild("gameOverPanel");
    auto& panel = over.Add<GameOverPanelControl>();
    panel.player = parts.steering;
    canvas.gameOverPanelControl = panel;
    BuildResultScreens(over, panel, hud.playerPos);
    return canvas;
}

}
