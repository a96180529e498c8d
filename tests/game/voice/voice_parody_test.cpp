/*
 * Drives a loop that listens, records speech and plays it back, using a simulated microphone.
 * StartLoop builds the loop on a new object and stores it in the fixture, where the waiting
 * helpers poll it, so it has to run before them. Most tests feed clips and time how long the loop
 * takes to reach each state. The last test needs no loop and checks how clips are trimmed and
 * written to disk.
 */
#include "game/voice/voice_parody.h"

#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "framework/fsm/fsm_center.h"
#include "game/voice/save_wav.h"
#include "game/voice/voice_parody_backup.h"
#include "support/engine_test.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
namespace {

using enum VoiceParodyState;

AudioClip Hum(float seconds, float level = 0.1f)
{
    return {"hum", std::vector(static_cast<size_t>(seconds * kOutputSampleRate), level)};
}

// Dividing by the sample rate makes this an integral over seconds, so clips of different rates
// compare. Silence adds nothing, so their lengths may differ too.
double Energy(const AudioClip& clip)
{
    double sum = 0;
    for (const float sample : clip.samples())
        sum += sample * sample;
    return sum / clip.frequency();
}

class VoiceParodyTest : public EngineTest {
protected:
    template <class Loop = VoiceParody>
    Loop& StartLoop()
    {
        FsmCenter::AutoInit();
        Microphone::Simulate();
        Object& object = Object::Create("voice");
        AudioSource& source = object.Add<AudioSource>();
        Loop& started = object.AddWith<Loop>([&](Loop& fresh) { fresh.audioSourcePlayback = source; });
        loop = started;
        RunFrames(1);
        return started;
    }

    /// Infinite when it does not get there.
    float SecondsUntil(VoiceParodyState state)
    {
        const float start = Time::unscaledTime();
        // Infinity fails the LT and NEAR checks, and an EXPECT_EQ with it asserts that the state
        // does not come within ten seconds.
        return RunUntil([&] { return loop->CurrentState() == state; }, 10) ? Time::unscaledTime() - start : INFINITY;
    }

    // A failed assertion here only leaves this helper; the calling test goes on.
    void StartSpeaking()
    {
        RunSeconds(1);
        Microphone::Feed(Hum(1));
        ASSERT_LT(SecondsUntil(Recording), 0.1f);
    }

    Ref<VoiceRecorder> loop;
};

TEST_F(VoiceParodyTest, RepeatsSpeechOnceAtTwiceItsAmplitude)
{
    const AudioClip speech = ReadWav(Fixture("speech.wav"));
    const Path heard = dataFolder.path() / "heard.wav";
    Audio::StartRecording(heard);
    StartLoop();
    RunSeconds(6.5f); // So that the recording wraps round the ring.
    Microphone::Feed(speech);
    EXPECT_LT(SecondsUntil(Playback), speech.length() + 2.1f);
    EXPECT_FALSE(Microphone::IsCapturing());
    // Long enough for a wrongful second playback to be heard as well.
    RunSeconds(10);
    EXPECT_EQ(loop->CurrentState(), ListenLoud);
    Audio::StopRecording();
    // Energy grows with the square of amplitude, so one playback at double amplitude gives a ratio
    // of 4 and a root of 2. Two playbacks would give 8 and about 2.83.
    EXPECT_NEAR(std::sqrt(Energy(ReadWav(heard)) / Energy(speech)), 2, 0.1);
}

TEST_F(VoiceParodyTest, RecordsAndPlaysForTheRightTimes)
{
    struct Case {
        const char* name;
        float startAt, spoken, recording, playback;
    };
    // One second of hum and a two-second pause make a recording of 3, while nine seconds of hum
    // are cut off at 5.
    for (const Case& c : {Case{"a pause ends it", 1, 1, 3, 1.6f}, Case{"the limit ends it", 1, 9, 5, 5.1f},
                          Case{"it starts before the ring does", 7, 1, 3, 1.6f}}) {
        SCOPED_TRACE(c.name);
        Restart();
        StartLoop();
        RunSeconds(c.startAt);
        Microphone::Feed(Hum(c.spoken));
        EXPECT_LT(SecondsUntil(Recording), 0.05f);
        // Each wait starts where the last one ended, so it measures the length of a single state.
        EXPECT_NEAR(SecondsUntil(Playback), c.recording, 0.05f);
        EXPECT_NEAR(SecondsUntil(ListenLoud), c.playback, 0.05f);
    }
}

TEST_F(VoiceParodyTest, APlaybackThatStepsOverTheRingsEndStillCompletes)
{
    StartLoop();
    RunSeconds(5.5f);
    Microphone::Feed(Hum(0.97f));
    ASSERT_LT(SecondsUntil(Playback), 4);
    loop->audioSourcePlayback->SetPitch(4); // As long frames would.
    loop->audioSourcePlayback->SetTime(6.95f);
    EXPECT_LT(SecondsUntil(ListenLoud), 0.05f);
}

TEST_F(VoiceParodyTest, IsDeafToWhispersAndForAMomentAfterAnySound)
{
    StartLoop();
    Microphone::Feed(Hum(0.4f));
    RunSeconds(1);
    Microphone::Feed(Hum(1, 0.014f));
    // Also catches a recording begun by the first hum: it would still be waiting out its pause,
    // and the result would be 0.
    EXPECT_EQ(SecondsUntil(Recording), INFINITY);

    StartSpeaking();
    // Keeps the voice going past the sound and the half second of deafness after it, so that a new
    // recording can start then.
    Microphone::Feed(Hum(5));
    const float soundSeconds = PlaySound("sounds/ui/win")->AudioClipLength();
    EXPECT_LT(SecondsUntil(ListenLoud), 0.05f);
    EXPECT_NEAR(SecondsUntil(Recording), soundSeconds + 0.5f, 0.06f);
}

TEST_F(VoiceParodyTest, TurnsOffAtTheRightMomentAndLetsGoOfTheMicrophone)
{
    struct Case {
        const char* name;
        bool speaking;
        std::function<void(VoiceParody&)> act;
        float secondsUntilOff;
    };
    // Times count from the end of the act. A one-second hum takes 3 to record and 1.6 to play,
    // hence 4.6 for a full round, and 1.6 when the act itself has waited for the playback.
    const Case cases[] = {
        {"while listening", false, [](auto& parody) { parody.TurnOff(); }, 0},
        {"after the playback", true, [](auto& parody) { parody.TurnOff(); }, 4.6f},
        {"at once", true, [](auto& parody) { parody.TurnOffImmediate(), parody.TurnOffImmediate(); }, 0},
        {"when a sound drops the recording", true, [](auto& parody) { parody.TurnOff(), PlaySound("sounds/ui/click"); },
         0},
        {"unplugged while listening", false, [](auto&) { Microphone::Simulate(false); }, 0},
        {"unplugged while recording", true, [](auto&) { Microphone::Simulate(false); }, 0},
        {"unplugged while playing back", true, [&](auto&) { SecondsUntil(Playback), Microphone::Simulate(false); },
         1.6f},
        {"too short to play", true, [](auto& parody) { parody.minPlaybackLength = 9, parody.TurnOff(); }, 3},
    };
    VoiceParody& parody = StartLoop();
    // The cases share one loop, so each ends by turning it on again. The raised minPlaybackLength
    // is not put back, so that case has to stay last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.speaking)
            StartSpeaking();
        c.act(parody);
        EXPECT_NEAR(SecondsUntil(Off), c.secondsUntilOff, 0.08f);
        EXPECT_FALSE(Microphone::IsCapturing() || parody.WantTurnOff() || parody.audioSourcePlayback->isPlaying());
        RunSeconds(1);
        Microphone::Simulate();
        parody.TurnOn();
        EXPECT_EQ(parody.CurrentState(), ListenLoud);
    }
    // One for each case that unplugs the microphone.
    EXPECT_EQ(log.Count("Cannot turn on because has not microphone"), 3);

    StartSpeaking();
    parody.TurnOff();
    // Withdraws the turn-off that was waiting for the recording to finish.
    parody.TurnOn();
    EXPECT_EQ(SecondsUntil(Off), INFINITY);
    parody.TurnOn();
    EXPECT_EQ(log.TakeErrors("Can't turn on because it's already on"), 1);
    DestroyNow(parody.object());
    EXPECT_FALSE(Microphone::IsCapturing());
}

TEST_F(VoiceParodyTest, TheOlderLoopCutsTightlyAndIgnoresOtherSounds)
{
    VoiceParody_Backup& older = StartLoop<VoiceParody_Backup>();
    StartSpeaking();
    PlaySound("sounds/ui/win");
    EXPECT_NEAR(SecondsUntil(Playback), 3.5f, 0.05f);
    EXPECT_NEAR(SecondsUntil(ListenLoud), 1.05f, 0.05f);
    older.TurnOff();
    EXPECT_FALSE(Microphone::IsCapturing());
}

TEST_F(VoiceParodyTest, SaveWavTrimsClampsAndReportsFailure)
{
    // 2 and -3 lie beyond full scale, so saving has to clamp them; the 0 between them is inside
    // the sound and not at an end.
    const auto trimmed = SaveWav::TrimSilence(AudioClip("take", {0, 0.1f, 2, 0, -3, -0.5f, 0.1f}, 8000), 0.1f);
    ASSERT_TRUE(SaveWav::Save(dataFolder.path() / "new/take", *trimmed));
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; without it the expected string would stop at the first
    // zero byte.
    EXPECT_EQ(ReadFile(dataFolder.path() / "new/take.wav"),
              "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x08\0\0\0"
              "\xff\x7f\0\0\x01\x80\x01\xc0"s);

    // A file stands where the folder would have to be.
    EXPECT_FALSE(SaveWav::Save(dataFolder.path() / "new/take.wav/below.WAV", *trimmed));
    EXPECT_EQ(SaveWav::TrimSilence(*trimmed, 5)->sampleCount(), 0);
    // With two channels the 1 is the second half of its frame, so trimming by whole frames leaves
    // it at index 1.
    EXPECT_EQ(SaveWav::TrimSilence(std::array{0.f, 0.f, 0.f, 1.f, 0.f, 0.f}, 0, 2, 8000)->samples()[1], 1);
}

}
}
