/*
 * Drives the home character's face, body, eyes and voice, and checks animator states, layer
 * weights, visible parts and material values. Tests call his methods, run frames or seconds so
 * that fades and state changes can play out, and then look at the result. The voice tests feed a
 * simulated microphone.
 */
#include "data/records/bonko_di.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/microphone.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/character/bonko_voice_parody.h"
#include "game/voice/voice_parody.h"
#include "home_character_test.h"

namespace bonko {
namespace {

class BonkoTest : public HomeCharacterTest {
protected:
    // Gets the character past his first frame before a test body starts.
    BonkoTest() { RunFrames(2); }

    float faceWeight() const { return animator().layerWeight(BonkoAnimation::animLayer_Face); }
    std::string_view voiceState() const { return animator().currentState(BonkoAnimation::animLayer_Voice).name; }
    bool listening() const { return bonko->CharacterVoiceParody()->VoiceParody()->IsRunning(); }
};

TEST_F(BonkoTest, ChewsForTwoSecondsOfGameTimeFromHisLastBite)
{
    face().OpenMouth();
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows("mouth_open"));
    face().Chew();
    RunSeconds(1.5f);
    // This bite must start the two seconds afresh. Counted from the first bite, chewing would be
    // over 0.5 s from here.
    face().Chew();
    {
        // Game time stands still while the hold lives, so these three seconds must not use up the
        // chewing time.
        const Time::Hold pause;
        RunSeconds(3);
    }
    // 1.9 s after the last bite is just short of the limit; the 0.4 s below take it to 2.3 s, past
    // the end.
    RunSeconds(1.9f);
    EXPECT_EQ(face().CurrentStateName(), "chew");
    RunSeconds(0.4f);
    EXPECT_EQ(face().CurrentStateName(), "idle");
    EXPECT_EQ(faceWeight(), 0);
    EXPECT_TRUE(Shows("mouth_smile"));
}

TEST_F(BonkoTest, RefusesOnceAndThenRelaxes)
{
    face().OpenMouth();
    RunSeconds(0.3f);
    bonko->Refuse();
    RunSeconds(1);
    EXPECT_TRUE(Shows("mouth_frown"));
    RunSeconds(0.3f);
    EXPECT_EQ(face().CurrentStateName(), "idle");
}

TEST_F(BonkoTest, ALaterWeightFadeReplacesAnEarlierOne)
{
    bonko->CharacterAnimation()->DoLayerWeight_Face(1, 1);
    RunSeconds(0.3f);
    // The fade towards 1 takes a second and is cut off at 0.3 s. The new fade has to start from
    // the weight reached: one frame later it is lower but not yet 0. If the old fade ran on, the
    // weight would climb again.
    const float reached = faceWeight();
    bonko->CharacterAnimation()->NoEat();
    RunFrames();
    EXPECT_THAT(faceWeight(), testing::AllOf(testing::Gt(0), testing::Lt(reached)));
    RunSeconds(1);
    EXPECT_EQ(faceWeight(), 0);
}

TEST_F(BonkoTest, DirtFollowsTheCleanStatAlone)
{
    EXPECT_FLOAT_EQ(MaterialOf(body(), 1).cutoff, 0.7f);
    BonkoDI::IncreaseStat("clean", 50);
    EXPECT_FLOAT_EQ(MaterialOf(body(), 1).cutoff, 0.85f);
    // A progress of 3 is held to the top of the range, a cutoff of 1. The change to "eat" must not
    // recompute the dirt, or the cutoff would fall back to the 0.85 that the clean stat gives.
    bonko->SetCleanProgress(3);
    BonkoDI::IncreaseStat("eat", 10);
    EXPECT_EQ(MaterialOf(body(), 1).cutoff, 1) << "exactly, or specks would be left";
}

TEST_F(BonkoTest, BlinksAwakeAndKeepsHisEyesShutAsleep)
{
    EXPECT_TRUE(RunUntil([&] { return Shows("lids_down"); }, 6));
    EXPECT_TRUE(RunUntil([&] { return Shows("lids_up"); }, 0.2f));

    bonko->CharacterModel()->SetActiveListEye(false);
    bonko->Sleep();
    RunSeconds(0.2f);
    // The condition looks for a lapse, so false means that lids and nightcap stayed on for all
    // eight seconds, longer than the six within which a blink is due when he is awake.
    EXPECT_FALSE(RunUntil([&] { return !Shows("lids_down") || !Shows("nightcap"); }, 8));

    bonko->CharacterModel()->SetActiveListEye(true);
    bonko->Idle();
    EXPECT_TRUE(RunUntil([&] { return Shows("eye_L") && Shows("tufts") && !Shows("nightcap"); }, 0.5f));
}

TEST_F(BonkoTest, HisDreamEndsWhenHeWakes)
{
    const ParticleSystem& dream = body().parent()->Descendant("dream").Require<ParticleSystem>();
    bonko->Sleep();
    ASSERT_TRUE(RunUntil([&] { return !dream.particles().empty(); }, 3));
    bonko->Idle();
    // One frame is all the particles get: they have to be cleared on waking, not left to live out
    // their time.
    RunFrames();
    EXPECT_TRUE(dream.particles().empty());
}

TEST_F(BonkoTest, EyesAndHeadFollowTheFinger)
{
    for (const float side : {-1.0f, 1.0f}) {
        // A side of -1 touches at 5% of the screen's width and 1 at 95%. Multiplying the forward x
        // by side lets both directions share one lower bound.
        Input::FeedTouchDown(0, Screen::size() * Vec2(0.5f + 0.45f * side, 0.5f));
        RunSeconds(1.5f);
        EXPECT_GT(body().Descendant("eye_L").forward().x * side, 0.4f);
        EXPECT_GT(body().Descendant("head").forward().x * side, 0.15f);
        Input::FeedTouchUp(0, Screen::size() * 0.5f);
        RunFrames();
    }
}

TEST_F(BonkoTest, OnlyHisHeadIsTheHeadArea)
{
    const std::pair<Vec3, const char*> cases[] = {
        {{0, 1.15f, 0}, "Head Area"}, {{0.35f, 1.55f, 0}, "Head Area"}, {{0, 0.55f, 0}, ""}, {{0.18f, 0.1f, 0}, ""}};
    const Vec3 eye = camera->object().position();
    for (const auto& [point, tag] : cases) {
        // The ray runs from the camera through the point, so it meets whatever covers that point
        // on the screen. The two lower points must still hit the character's layer, but with an
        // empty tag.
        const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().tag, tag);
        EXPECT_EQ(hit->collider->object().layer, kCharacterLayer);
    }
}

TEST_F(BonkoTest, ListensThenMimesWhatHeHeard)
{
    Microphone::Simulate();
    bonko->CharacterVoiceParody()->TurnOn();
    RunSeconds(1);
    // One second of sound: as many samples as the output rate, at a constant level.
    Microphone::Feed(AudioClip("hum", std::vector<float>(kOutputSampleRate, 0.1f)));
    for (const char* state : {"listen", "talk"}) {
        EXPECT_TRUE(RunUntil([&] { return voiceState() == state; }, 4)) << state;
        RunSeconds(0.3f);
        EXPECT_EQ(animator().layerWeight(BonkoAnimation::animLayer_Voice), 1);
    }

    // Switched off while he is in "talk". Listening may stop only after the voice layer has
    // reached "no_listen", so the flag is still true right after the call.
    bonko->CharacterVoiceParody()->TurnOff();
    EXPECT_TRUE(listening()) << "he finishes his sentence";
    EXPECT_TRUE(RunUntil([&] { return voiceState() == "no_listen"; }, 4));
    RunSeconds(1);
    EXPECT_FALSE(listening());
}

TEST_F(BonkoTest, StopsListeningWhileHeIsBusy)
{
    Microphone::Simulate();
    bonko->CharacterVoiceParody()->TurnOn();
    // Each pair holds what makes him busy and what ends it. Chewing and healing end by themselves,
    // so their second half is empty.
    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {[&] { bonko->Sleep(); }, [&] { bonko->Idle(); }},
        {[&] { face().Chew(); }, [] {}},
        {[&] { bonko->Healing(); }, [] {}},
        {[&] { bonko->DieImmediateNoAnim(); }, [&] { bonko->RevertDie(); }},
    };
    for (const auto& [begin, end] : cases) {
        begin();
        RunFrames();
        EXPECT_FALSE(RunUntil([&] { return listening(); }, 1.5f));
        end();
        // Four seconds also cover healing, which runs for about 3.8 s and has already used 1.5 s
        // of them above.
        EXPECT_TRUE(RunUntil([&] { return listening(); }, 4));
    }
}

}
}
