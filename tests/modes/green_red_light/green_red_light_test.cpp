#include <gtest/gtest.h>

#include <functional>

#include "ads/core/ads_manager.h"
#include "data/money/money_di.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "modes/green_red_light/enem_ctr.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/level_table.h"
#include "modes/green_red_light/player_controller.h"
#include "modes/green_red_light/sound_manager.h"
#include "playtest/driver.h"
#include "save/save_game.h"
#include "support/sound_starts.h"

namespace bonko::SquidGame {
namespace {

constexpr std::string_view kScene = "Squid Game - Green Red Light";
/// Where the bot holds its finger: the open field, clear of every button.
constexpr Vec2 kField{540, 1000};
/// From the field towards the top of the screen: the joystick's handle pushed forward.
constexpr Vec2 kRunDrag{0, 200};
/// Scaled seconds of green light that the bot leaves unused, to let go in time.
constexpr float kCaution = 0.2f;

/// Low enough that a reward is not cut off at the top.
constexpr float kLowHappiness = 10;

float Happiness()
{
    return BonkoDI::GetStatValue(BonkoStatIdDefine::happy);
}

void MakeUnhappy()
{
    BonkoDI::DecreaseStat(BonkoStatIdDefine::happy, 100);
    BonkoDI::IncreaseStat(BonkoStatIdDefine::happy, kLowHappiness);
}

int Coins()
{
    return static_cast<int>(SaveGame::Default()["inventory"]["singleton"]["coin"]["amount"].GetLong());
}

bool SafeToRun()
{
    const Ref<enemCtr> watcher = enemCtr::Instance();
    return watcher && !watcher->animcor && !watcher->endcount && watcher->mytimer > kCaution;
}

BattleState Outcome()
{
    const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance();
    return mode ? mode->battleState() : BattleState::None;
}

class GreenRedLightTest : public ::testing::Test {
protected:
    playtest::Driver game{{.launch = {.scene = std::string(kScene)}}};

    /// A finger on the field that pushes the joystick forward and holds it there.
    void Run()
    {
        game.Press(kField);
        game.MoveTo(kField + kRunDrag, 0.1);
    }

    void Start() { game.Play("until tappable buttonStartPlay\ntap buttonStartPlay"); }

    /// Steps until the ending screen offers the button, closing any ad in the way, with `eachFrame` after each step.
    bool AwaitButton(
        Ref<Button> GreenRedLightMode::*button, const std::function<void()>& eachFrame = [] {})
    {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance();
            if (mode && ((*mode).*button)->object().activeInHierarchy() && !AdsManager::Interstitial().IsShowing())
                return true;
            if (AdsManager::Interstitial().IsShowing())
                game.Play("until tappable buttonCloseAd\ntap buttonCloseAd");
            game.Step();
            eachFrame();
        }
        return false;
    }

    /// Waits for the ending screen to offer the button, and taps it.
    void TapWhenShown(Ref<Button> GreenRedLightMode::*button)
    {
        ASSERT_TRUE(AwaitButton(button)) << "no button";
        const std::string name = ((*GreenRedLightMode::Instance()).*button)->object().name;
        game.Play(fmt::format("until tappable {}\ntap {}", name, name));
    }

    /// Runs on green and stands still on red until the level ends; false if it does not within the countdown.
    bool PlayLikeACarefulPlayer()
    {
        const bool ended = game.WaitFor(
            [&] {
                if (Outcome() != BattleState::None)
                    return true;
                if (SafeToRun() && !game.pressing())
                    Run();
                else if (!SafeToRun() && game.pressing())
                    game.Release();
                return false;
            },
            70);
        if (game.pressing())
            game.Release();
        return ended;
    }
};

TEST_F(GreenRedLightTest, ACarefulPlayerWinsEveryLevelOfTheTableAndEachPaysItsRewards)
{
    const int levels = static_cast<int>(GreenRedLightLevelTable::Rows().size());
    ASSERT_EQ(levels, 10);
    EXPECT_EQ(enemCtr::Instance()->Yaw(), 0.0f);
    for (int level = 1; level <= levels; ++level) {
        game.Play("until tappable buttonStartPlay");
        // Every lobby shows the hint; only the first level keeps it once play starts.
        EXPECT_TRUE(GreenRedLightMode::Instance()->movementTutorial->activeSelf()) << "level " << level;
        Start();
        EXPECT_EQ(GreenRedLightMode::Instance()->movementTutorial->activeSelf(), level == 1) << "level " << level;
        MakeUnhappy();
        const int coins = Coins();
        ASSERT_TRUE(PlayLikeACarefulPlayer()) << "level " << level;
        ASSERT_EQ(Outcome(), BattleState::Win) << "level " << level;
        EXPECT_EQ(GreenRedLightDI::CurrentLevel(), level + 1);
        EXPECT_EQ(Coins(), coins + GreenRedLightMode::coinWinReward);
        // A point may have decayed during the level.
        EXPECT_NEAR(Happiness(), kLowHappiness + 20, 1) << "level " << level;
        TapWhenShown(&GreenRedLightMode::buttonNext);
        game.Play(fmt::format("until text textCurrentLevel \"Level {}\"", level + 1));
    }
}

TEST_F(GreenRedLightTest, MovingOnRedAndRunningOutOfTimeLoseAndReplayTheSameLevel)
{
    enum class Finger { Drags, RestsWithoutDragging, StaysAway };
    for (const Finger finger : {Finger::Drags, Finger::RestsWithoutDragging, Finger::StaysAway}) {
        const auto which = static_cast<int>(finger);
        Start();
        MakeUnhappy();
        if (finger == Finger::Drags)
            Run();
        else if (finger == Finger::RestsWithoutDragging)
            game.Press(kField);
        const bool ended = game.WaitFor([] { return Outcome() != BattleState::None; }, 70);
        if (game.pressing())
            game.Release();
        ASSERT_TRUE(ended) << which;
        EXPECT_EQ(Outcome(), BattleState::Lose) << which;
        EXPECT_NEAR(Happiness(), kLowHappiness + 5, 1) << which;
        // Caught at the first red light, or else at the end of the countdown: a centred joystick does not move him.
        EXPECT_EQ(GreenRedLightMode::Instance()->time > 0, finger == Finger::Drags) << which;
        ASSERT_TRUE(AwaitButton(&GreenRedLightMode::buttonReplay)) << which;
        EXPECT_EQ(GreenRedLightMode::Instance()->loseTitle->text(), finger == Finger::Drags ? "Caught!" : "Time's up!")
            << which;
        TapWhenShown(&GreenRedLightMode::buttonReplay);
        game.Play("until tappable buttonStartPlay");
        EXPECT_EQ(GreenRedLightDI::CurrentLevel(), 1);
        EXPECT_EQ(Scenes::FindComponents<SoundManager>(Search::IncludeInactive).size(), 1u);
    }
}

TEST_F(GreenRedLightTest, AnEndingSoundsItsTuneOnceFromTheFinishToItsScreen)
{
    struct Case {
        std::string_view tune;
        bool runs;
        Ref<Button> GreenRedLightMode::*button;
    };
    for (const auto& [tune, runs, button] : {Case{"sounds/ui/win", true, &GreenRedLightMode::buttonNext},
                                             Case{"sounds/ui/lose", false, &GreenRedLightMode::buttonReplay}}) {
        Start();
        SoundStarts starts(tune);
        // A tune that starts with the ending is still playing on the frame after it.
        if (runs)
            ASSERT_TRUE(PlayLikeACarefulPlayer()) << tune;
        else
            ASSERT_TRUE(game.WaitFor([] { return Outcome() != BattleState::None; }, 70)) << tune;
        ASSERT_TRUE(AwaitButton(button, [&] { starts.Sample(); })) << tune;
        // A tune that starts as the screen opens.
        EXPECT_FALSE(game.WaitFor(
            [&] {
                starts.Sample();
                return false;
            },
            3));
        EXPECT_EQ(starts.count, 1) << tune;
        TapWhenShown(button);
    }
}

TEST_F(GreenRedLightTest, TheDoubledRewardPaysOnceAndOnlyForAWatchedAd)
{
    // Both payments are plain: neither names a place or a reason in the records of money.
    std::vector<std::string> payments;
    const Disposable watching = MoneyDI::onTransaction().Subscribe([&](const MoneyTransactionData& data) {
        payments.push_back(data.where().value_or("") + "/" + data.reason().value_or(""));
    });
    Start();
    ASSERT_TRUE(PlayLikeACarefulPlayer());
    ASSERT_TRUE(
        game.WaitFor([] { return GreenRedLightMode::Instance()->buttonHome_Win->object().activeInHierarchy(); }));
    const int paid = Coins();
    // Closed early, the ad earns nothing and the offer stays.
    game.Play(
        "tap buttonX2WinReward\nuntil tappable buttonCloseAd\ntap buttonCloseAd\nuntil tappable buttonX2WinReward");
    EXPECT_EQ(Coins(), paid);
    game.Play("tap buttonX2WinReward\nuntil tappable buttonCloseAd\nwait 3.5\ntap buttonCloseAd");
    EXPECT_TRUE(game.WaitFor([] { return GreenRedLightMode::Instance()->textWinReward->text() == "300"; }, 2));
    EXPECT_FALSE(GreenRedLightMode::Instance()->buttonX2WinReward->object().activeInHierarchy());
    EXPECT_EQ(Coins(), paid + GreenRedLightMode::coinWinReward);
    EXPECT_EQ(payments, (std::vector<std::string>{"/", "/"}));
    TapWhenShown(&GreenRedLightMode::buttonHome_Win);
    game.Play("until scene \"Talking Mode\"");
}

TEST_F(GreenRedLightTest, ALevelBeyondTheTablePlaysItsLastRowAndKeepsItsNumber)
{
    game.Play(fmt::format(
        "set greenRedLight/currentLevel int 12\nload \"{}\"\nuntil text textCurrentLevel \"Level 12\"", kScene));
    const GreenRedLightMode& mode = *GreenRedLightMode::Instance();
    const GreenRedLightLevelRow& last = *GreenRedLightLevelTable::Rows().back();
    EXPECT_EQ(mode.time, static_cast<float>(last.seconds));
    EXPECT_FLOAT_EQ(mode.winLine->position().z - mode.mainPlayer->object().position().z, last.distance);
}

TEST(GreenRedLightWatcherTest, TurnsBackOnTimeWhateverTheFrameTimes)
{
    // A frame over 29 ms could carry an unclamped turn past its stop, round through 0, and on for ever.
    for (const double longest : {1.0 / 60, 0.035, 0.05}) {
        playtest::Driver game{{.launch = {.scene = std::string(kScene)}}};
        game.Play("until tappable buttonStartPlay\ntap buttonStartPlay");
        float lastYaw = 0;
        int overshoots = 0;
        EXPECT_FALSE(game.WaitFor(
            [&] {
                game.SetFrameSeconds(game.random().Range(1.0f / 60, static_cast<float>(longest)));
                const enemCtr& watcher = *enemCtr::Instance();
                // Turning back, it only ever rises, and stops short of a full turn.
                if (watcher.startturn && watcher.Yaw() < lastYaw)
                    ++overshoots;
                lastYaw = watcher.Yaw();
                return Outcome() != BattleState::None;
            },
            60));
        EXPECT_EQ(enemCtr::Instance()->i, 5) << longest;
        EXPECT_EQ(overshoots, 0) << longest;
    }
}

}
}
