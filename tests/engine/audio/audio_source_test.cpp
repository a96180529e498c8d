/*
 * Checks sound without a sound card: running frames moves playback on, and the mix is judged from
 * a wav file recorded meanwhile. The test clips hold one constant level, so a single sample of the
 * recording shows the sum of what sounds at that moment. RecordSteps takes its steps in order, and
 * a step inherits the state left by those before it. Lengths and positions are counted in frames
 * of kFrameSamples samples.
 */
#include "engine/audio/audio_source.h"

#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/microphone.h"
#include "engine/audio/wav.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr int kFrameSamples = kOutputSampleRate / 60;

std::shared_ptr<AudioClip> Steady(float level, float frames)
{
    return std::make_shared<AudioClip>("steady", std::vector(static_cast<size_t>(frames * kFrameSamples), level));
}

/// Something done to the sound, and the level that the mix then holds.
using Step = std::pair<std::function<void()>, float>;
constexpr int kFramesPerStep = 4;

class AudioTest : public EngineTest {
protected:
    /// Records the mix while taking each step, a few frames apart, and checks its level near each one's end.
    AudioClip RecordSteps(std::span<const Step> steps)
    {
        const Path file = dataFolder.path() / "mix.wav";
        Audio::StartRecording(file);
        for (const auto& [act, level] : steps) {
            act();
            RunFrames(kFramesPerStep);
        }
        // The recording has to end before the same file is read back.
        Audio::StopRecording();
        AudioClip mix = ReadWav(file);
        // Looks at the first sample of a step's fourth frame, which gives a change three frames to
        // settle. For step 2 that is frame 2 * 4 + 3 = 11.
        for (size_t step = 0; step < steps.size(); ++step)
            EXPECT_NEAR(mix.samples()[(step * kFramesPerStep + 3) * kFrameSamples], steps[step].second, 0.01f) << step;
        return mix;
    }

    AudioSource& source = Object::Create("source").Add<AudioSource>();
};

TEST_F(AudioTest, KeepsTimeWithNoSoundCard)
{
    // Sound does not follow the game's clock: it must advance even at time scale 0.
    Time::SetTimeScale(0);
    source.SetClip(Steady(1, 9.5f));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    RunFrames(2);
    EXPECT_EQ(source.samplePosition(), 2 * kFrameSamples);

    source.Pause();
    RunFrames(20);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    source.SetPitch(2);
    RunFrames(3);
    // Two frames before the pause and three at double pitch: 2 + 3 * 2 = 8.
    EXPECT_EQ(source.samplePosition(), 8 * kFrameSamples);
    // One more frame would reach 10, past the clip's 9.5, so the sound ends and its position
    // returns to the start.
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.samplePosition(), 0);

    source.SetLoop(true);
    source.SetSamplePosition(9 * kFrameSamples);
    source.Play();
    RunFrames(1);
    // From frame 9 at pitch 2 the sound reaches 11, and the loop carries 11 - 9.5 = 1.5 frames
    // into the next round.
    EXPECT_NEAR(source.samplePosition(), 1.5 * kFrameSamples, 1);

    source.object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AHoldOrAPausedApplicationKeepsEverySoundsPlace)
{
    source.SetClip(Steady(1, 10));
    source.Play();
    {
        const AudioHold hold;
        // A second hold that begins and ends within the first must not release it.
        std::optional<AudioHold>(std::in_place).reset();
        RunFrames(30);
        EXPECT_TRUE(source.isPlaying());
    }
    Application::SetPaused(true);
    Application::SetPaused(false);
    // The time away arrives as one frame a minute long and must not count; the ordinary frame
    // after it is what moves the sound.
    RunFrame(60);
    RunFrames(1);
    EXPECT_EQ(source.samplePosition(), kFrameSamples);
}

TEST_F(AudioTest, TheRecordedMixFollowsEveryControl)
{
    // -6.0206 dB is a factor of 0.5, and a group passes through its parent, so the source's 0.2
    // becomes 0.1 once it joins "tunes".
    WriteAsset("test.mixer.json", R"({"groups": [{"name": "all", "decibels": -6.0206},
                                                 {"name": "tunes", "parent": "all", "parameter": "level"}]})");
    const auto mixer = Resources::Require<AudioMixer>("test");
    const auto clip = Steady(0.4f, 3);
    std::optional<AudioHold> hold;
    // The one-shots last 3.5 frames: still heard where the level is checked, gone before the next
    // step. The first adds 0.4 * 0.5 to the loop's 0.4, making 0.6; the second would make 1.3 and
    // is held to 1. From then on the volume of 0.5 applies, so the rewritten clip gives -0.8 * 0.5
    // = -0.4.
    const Step steps[] = {
        {[&] { source.SetClip(clip); }, 0},
        {[&] { source.Play(), source.SetLoop(true); }, 0.4f},
        {[&] { source.PlayOneShot(Steady(0.4f, 3.5f), 0.5f); }, 0.6f},
        {[&] { source.PlayOneShot(Steady(0.9f, 3.5f)); }, 1},
        {[&] { source.SetVolume(0.5f); }, 0.2f},
        {[&] { source.SetMixerGroup(mixer->FindGroup("tunes")); }, 0.1f},
        {[&] { mixer->SetFloat("level", -80); }, 0},
        {[&] { source.SetMixerGroup(nullptr), hold.emplace(); }, 0},
        {[&] { hold.reset(); }, 0.2f},
        {[&] { clip->Write(Steady(-0.8f, 3)->samples()), source.Play(); }, -0.4f},
        {[&] { source.SetMute(true); }, 0},
        {[&] { source.SetMute(false), DestroyNow(source.object()); }, 0},
    };

    EXPECT_EQ(RecordSteps(steps).sampleCount(), std::size(steps) * kFramesPerStep * kFrameSamples);
    // By now mix.wav is a file, so nothing can be created beneath it.
    EXPECT_THROW(Audio::StartRecording(dataFolder.path() / "mix.wav" / "below a file.wav"), std::runtime_error);
}

TEST_F(AudioTest, AClipStartedTwiceAtOnceSoundsOnceUntilTheFirstIsStopped)
{
    AudioSource& other = Object::Create("other").Add<AudioSource>();
    // Twenty frames outlast the three steps of four, so no sound ends by itself. The last step
    // starts the clip eight frames behind the copy still playing, and there the levels add up.
    const auto clip = Steady(0.3f, 20);
    // In phase the two would only be twice as loud; out of phase they are two sounds.
    const Step steps[] = {
        {[&] { source.PlayOneShot(clip), other.PlayOneShot(clip); }, 0.3f},
        {[&] { source.Stop(); }, 0.3f},
        {[&] { source.PlayOneShot(clip); }, 0.6f},
    };
    RecordSteps(steps);
}

TEST_F(AudioTest, TheMicrophoneWritesWhatItIsFedRoundItsClip)
{
    EXPECT_TRUE(Microphone::Devices().empty());
    Microphone::Simulate();
    EXPECT_FALSE(Microphone::Start("no such device", 1));
    // The ring holds one second, or 60 frames. After 59 of them, two frames of sound fill the last
    // and run over into the first.
    const auto ring = Microphone::Start(Microphone::Devices().at(0), 1);
    RunFrames(59);

    // Two frames of stereo at half the rate.
    std::vector<float> sound;
    for (int i = 0; i < kFrameSamples; ++i)
        sound.insert(sound.end(), {0.2f, 0.4f});
    // Each stereo pair becomes its mean, 0.3, and kFrameSamples pairs at half the rate last two
    // output frames.
    Microphone::Feed(AudioClip("speech", sound, kOutputSampleRate / 2, 2));
    RunFrames(3);
    // 59 + 3 = 62 frames, which in a ring of 60 is position 2.
    EXPECT_EQ(Microphone::Position(), 2 * kFrameSamples);

    Microphone::Simulate(false);
    RunFrames(1);
    EXPECT_FALSE(Microphone::IsCapturing());
    std::vector<float> heard(2 * kFrameSamples + 2);
    // A negative start counts back from the ring's beginning into its end. The extra sample on
    // either side must be silent, which shows that neither edge of the sound has shifted.
    ring->Read(heard, -kFrameSamples - 1);
    std::vector<float> expected(heard.size(), 0.3f);
    expected.front() = expected.back() = 0;
    EXPECT_THAT(heard, Pointwise(FloatNear(1e-6f), expected));
}

TEST_F(AudioTest, ABadWavFileIsRefusedByName)
{
    const Path file = dataFolder.path() / "odd.wav";
    // The writer is a temporary, destroyed at the end of this statement and so before the file is
    // read back.
    WavWriter(file, 8000, 1).Append(std::array{0.0f, 1.0f});
    const std::string good = ReadFile(file);
    // An empty file, one cut short inside the 44-byte header, and one whose bits-per-sample field,
    // at byte 34, says 8.
    for (const std::string& bytes : {std::string(), good.substr(0, 30), std::string(good).replace(34, 1, "\x08")}) {
        WriteFileAtomically(file, bytes);
        EXPECT_THAT([&] { ReadWav(file); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("odd.wav")));
    }
    // A file that was streamed overstates its length.
    WriteFileAtomically(file, std::string(good).replace(40, 4, "\xff\xff\xff\x7f"));
    const AudioClip clip = ReadWav(file);
    EXPECT_THAT(std::vector(clip.samples().begin(), clip.samples().end()), ElementsAre(0, 1));
}

}
}
