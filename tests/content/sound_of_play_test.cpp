#include <gtest/gtest.h>

#include "base/file.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// Something that a player does, made ready unheard, and done where it should be heard. `{speech}` is a recording of
/// someone talking.
struct Action {
    std::string_view what;
    std::string_view before;
    std::string_view act;
    /// Between the two, for whatever the making ready sounded to die away.
    double settleSeconds = 1;
};

/// From the home: its rooms and the voice, the playground, and the start of each mode that waits for a touch.
constexpr Action kActions[] = {
    {"a button", "until tappable buttonDailyMission", "tap buttonDailyMission"},
    {"a close", "until tappable buttonClose", "tap buttonClose"},
    {"a room arrow", "until tappable buttonNextRoom", "tap buttonNextRoom"},
    {"a purchase", "tap buttonFoodShop\n until tappable food_1/buttonBuy", "tap food_1/buttonBuy"},
    {"picking up food", "tap buttonClose\n until tappable draggableFoodIcon", "press draggableFoodIcon"},
    {"feeding", "", "move \"tag:Head Area\" 0.3\n release"},
    {"soaping", "wait 2\n tap buttonNextRoom\n until tappable draggableSoapIcon",
     "press draggableSoapIcon\n move \"tag:Head Area\" 0.3\n move 0.45,0.5 0.5"},
    {"the shower", "release\n wait 1", "press draggableShowerIcon\n move \"tag:Head Area\" 0.3"},
    {"the light off", "release\n wait 1\n tap buttonNextRoom\n until tappable buttonSleep", "tap buttonSleep"},
    {"talking back",
     "tap buttonWakeUp\n tap buttonNextRoom\n until tappable buttonOnOffBonkoVoiceParody\n"
     "tap buttonOnOffBonkoVoiceParody\n wait 1",
     "mic \"{speech}\"\n wait 7"},
    {"a thrown ball",
     "tap buttonOnOffBonkoVoiceParody\n tap buttonTortureMode\n wait 0.3\n until tappable weapon_1/button",
     "tap 0.5,0.45"},
    {"the flight's start",
     "dismiss buttonCloseAd\n until tappable buttonBack\n tap buttonBack\n until tappable buttonPlay\n tap buttonPlay\n"
     "until tappable buttonPlay_FlappyBird\n tap buttonPlay_FlappyBird\n until scene \"Flappy Bird\"",
     "tap 0.5,0.5"},
    // One flap after the start keeps him up, and the next is heard on its own.
    {"a flap", "wait 0.3\n tap 0.5,0.5", "tap 0.5,0.5", 0.45},
    {"the race's start",
     "until tappable buttonNo within 20\n tap buttonNo\n until tappable buttonHome\n tap buttonHome\n"
     "until tappable buttonPlay\n tap buttonPlay\n until tappable buttonPlay_BoatRace\n tap buttonPlay_BoatRace\n"
     "until scene \"Race\"",
     "tap 0.5,0.5"},
    {"the tube race's countdown",
     "until tappable buttonNo within 60\n tap buttonNo\n until tappable buttonHome\n tap buttonHome\n"
     "until tappable buttonPlay\n tap buttonPlay\n until tappable buttonPlay_TubeRace\n tap buttonPlay_TubeRace\n"
     "until visible tapToPlayText\n wait 1",
     "press 0.5,0.7\n release"},
};

/// The loudest sample from one moment to another, in seconds.
float Peak(const AudioClip& clip, double from, double to)
{
    const auto at = [&](double seconds) {
        return std::clamp(static_cast<std::size_t>(std::max(seconds, 0.0) * clip.frequency()), std::size_t(0),
                          clip.samples().size());
    };
    float peak = 0;
    for (const float sample : clip.samples().subspan(at(from), at(to) - at(from)))
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Played by touch and recorded as the speakers would play it, with no limiter, so that an overload shows.
class SoundOfPlayTest : public testing::Test {
protected:
    SoundOfPlayTest()
    {
        game.emplace(playtest::DriverOptions{.launch = {.scene = "Talking Mode"}, .audioFile = heard});
    }

    /// What came out of the speakers, once the game has quit.
    AudioClip Heard()
    {
        game.reset();
        return ReadWav(heard);
    }

    const Path speech = ProgramFolder() / "fixtures" / "speech.wav";
    TemporaryFolder folder;
    Path heard = folder.path() / "heard.wav";
    std::optional<playtest::Driver> game;
};

TEST_F(SoundOfPlayTest, EveryActionIsHeardAsItHappens)
{
    std::vector<std::pair<double, double>> times;
    for (const Action& action : kActions) {
        game->Play(action.before, std::string(action.what));
        game->Wait(action.settleSeconds);
        const double start = Time::unscaledTime();
        game->Play(fmt::format(fmt::runtime(action.act), fmt::arg("speech", speech.string())),
                   std::string(action.what));
        times.emplace_back(start, Time::unscaledTime());
    }
    const AudioClip mix = Heard();

    // Heard within a moment of it, and above whatever was playing just before, a tune included.
    constexpr double kMoment = 0.3;
    constexpr float kAudible = 0.05f;
    constexpr float kAbove = 1.5f;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const auto [start, end] = times[i];
        const float before = Peak(mix, start - kMoment, start);
        const float during = Peak(mix, start, end + kMoment);
        EXPECT_GT(during, std::max(kAbove * before, kAudible)) << kActions[i].what;
    }
}

TEST_F(SoundOfPlayTest, WithTheEffectsSwitchedOffHisEchoIsNotHeard)
{
    game->Play("until tappable buttonSetting\n tap buttonSetting\n until tappable effects/toggle\n tap effects/toggle\n"
               "tap buttonClose\n until tappable buttonNextRoom\n tap buttonNextRoom\n tap buttonNextRoom\n"
               "tap buttonNextRoom\n until tappable buttonOnOffBonkoVoiceParody\n tap buttonOnOffBonkoVoiceParody\n"
               "wait 1");
    const Ref<AudioSource> echo = Scenes::Find("voice")->Get<AudioSource>();
    ASSERT_TRUE(echo);
    const double start = Time::unscaledTime();
    game->Play(fmt::format("mic \"{}\"", speech.string()));
    EXPECT_TRUE(game->WaitFor([&] { return echo->isPlaying(); }, 8));
    game->Wait(4);
    const double end = Time::unscaledTime();
    const AudioClip mix = Heard();
    EXPECT_LT(Peak(mix, start, end), 0.01f);
}

TEST_F(SoundOfPlayTest, SixAutomaticGunsAndTheirHitsDoNotOverloadTheMix)
{
    game->Play("set inventory/singleton/weapon_4/amount long 1\n set inventory/singleton/weapon_5/amount long 1\n"
               "set inventory/singleton/weapon_6/amount long 1\n tap buttonTortureMode\n"
               "until tappable buttonAutoAllWeapon\n tap buttonAutoAllWeapon\n until tappable buttonCloseAd\n"
               "wait 3.2\n tap buttonCloseAd\n until tappable buttonClaimReward within 40");
    const AudioClip mix = Heard();
    EXPECT_GT(Peak(mix, 0, mix.length()), 0.5f);
    // A 16-bit recording reads back full scale as a hair under 1.
    EXPECT_LT(Peak(mix, 0, mix.length()), 32767.0f / 32768);
}

TEST_F(SoundOfPlayTest, RunnersShotOnRedDoNotOverloadTheMix)
{
    // The fields whose shots, cries and the watcher's search came nearest to full scale, out of sixteen: a player who
    // stands still hears every red light's shots and then the countdown's.
    for (const std::uint64_t seed : {2, 10, 15}) {
        game.emplace(playtest::DriverOptions{
            .launch = {.scene = "Squid Game - Green Red Light"}, .seed = seed, .audioFile = heard});
        game->Play("until tappable buttonStartPlay\n tap buttonStartPlay\n wait 68");
        const AudioClip mix = Heard();
        EXPECT_GT(Peak(mix, 0, mix.length()), 0.5f) << seed;
        EXPECT_LT(Peak(mix, 0, mix.length()), 32767.0f / 32768) << seed;
    }
}

}
}
