#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/file.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/microphone.h"
#include "engine/audio/wav.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "game/character/bonko.h"
#include "game/character/bonko_animation.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// The loudest stretch of a clip from a moment on: the root mean square over each tenth of a second, at its highest.
double LoudestLevel(const AudioClip& clip, double fromSeconds = 0)
{
    const auto window = static_cast<std::size_t>(clip.frequency() / 10);
    const std::span<const float> samples =
        clip.samples().subspan(std::min(clip.samples().size(), std::size_t(fromSeconds * clip.frequency())));
    double loudest = 0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (const float sample : samples.subspan(start, window))
            sum += double(sample) * sample;
        loudest = std::max(loudest, std::sqrt(sum / window));
    }
    return loudest;
}

/// Bonko in the home, with the voice switched on by touch and the player speaking into the microphone.
class TalkingBackTest : public testing::Test {
protected:
    explicit TalkingBackTest(bool microphoneAllowed = true)
    {
        Settings::Overlay(
            Json::Parse(fmt::format(R"({{"permissions": {{"microphone": {}}}}})", microphoneAllowed), "test"));
        game.emplace(playtest::DriverOptions{.launch = {.scene = "Talking Mode"}, .audioFile = heard});
    }

    /// What came out of the speakers, once the game has quit.
    AudioClip Heard()
    {
        game.reset();
        return ReadWav(heard);
    }

    void SwitchOnAndSpeak()
    {
        game->Play("until tappable buttonOnOffBonkoVoiceParody\n tap buttonOnOffBonkoVoiceParody\n wait 1");
        game->Play(fmt::format("mic \"{}\"", speech.string()));
        spokenAt = Time::unscaledTime();
    }

    /// The voice layer's states, each once, in the order he shows them over the next seconds.
    std::vector<std::string> VoiceStatesFor(double seconds)
    {
        std::vector<std::string> shown;
        for (double left = seconds; left > 0; left -= 1.0 / 60) {
            game->Step();
            const auto bonko = Scenes::FindComponent<Bonko>();
            const std::string state{
                bonko->CharacterAnimation()->Animator()->currentState(BonkoAnimation::animLayer_Voice).name};
            if (shown.empty() || shown.back() != state)
                shown.push_back(state);
        }
        return shown;
    }

    Path speech = ProgramFolder() / "fixtures" / "speech.wav";
    TemporaryFolder folder;
    Path heard = folder.path() / "heard.wav";
    std::optional<playtest::Driver> game;
    /// Real seconds since launch, so also into the recording of the speakers.
    double spokenAt = 0;
};

TEST_F(TalkingBackTest, HeListensThenSaysItBackTwiceAsLoudWhileMiming)
{
    SwitchOnAndSpeak();
    game->Play("expect visible buttonOnOffBonkoVoiceParody/onUI");
    const std::vector<std::string> states = VoiceStatesFor(12);
    EXPECT_THAT(states, testing::IsSupersetOf({"listen", "talk"}));
    EXPECT_LT(std::ranges::find(states, "listen"), std::ranges::find(states, "talk"));
    EXPECT_NEAR(LoudestLevel(Heard(), spokenAt) / LoudestLevel(ReadWav(speech)), 2, 0.2);
}

TEST_F(TalkingBackTest, SwitchedOffWhileHeListensHeLetsGoOfTheMicrophoneAndSaysNothing)
{
    SwitchOnAndSpeak();
    ASSERT_THAT(VoiceStatesFor(1), testing::Contains("listen"));
    // The button's own click is a game sound, which cuts the recording short.
    game->Play("tap buttonOnOffBonkoVoiceParody\n expect visible buttonOnOffBonkoVoiceParody/offUI");
    EXPECT_THAT(VoiceStatesFor(8), testing::Not(testing::Contains("talk")));
    EXPECT_FALSE(Microphone::IsCapturing());
    game->Play("expect visible buttonOnOffBonkoVoiceParody/offUI");
}

class RefusedMicrophoneTest : public TalkingBackTest {
protected:
    RefusedMicrophoneTest() : TalkingBackTest(false) {}
};

TEST_F(RefusedMicrophoneTest, LeavesTheVoiceOffAndLetsThePlayerAskAgain)
{
    game->Play("allow \"Has no microphone permission\"");
    SwitchOnAndSpeak();
    game->Play("expect log \"Has no microphone permission\"\n expect visible buttonOnOffBonkoVoiceParody/offUI\n"
               "expect not visible buttonOnOffBonkoVoiceParody/onUI\n expect tappable buttonOnOffBonkoVoiceParody");
    EXPECT_THAT(VoiceStatesFor(8), testing::Not(testing::Contains("talk")));
    EXPECT_LT(LoudestLevel(Heard(), spokenAt), LoudestLevel(ReadWav(speech)) / 4);
}

}
}
