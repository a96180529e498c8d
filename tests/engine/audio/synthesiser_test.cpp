/*
 * Turns small JSON recipes into samples and measures how strongly chosen frequencies sound in
 * them, instead of comparing waveforms. Make parses a recipe, reads it against the instrument data
 * and synthesises it; Strength then probes a short stretch of the result. A faulty recipe is
 * expected to surface from Make as a JsonError that names the field.
 */
#include "engine/audio/synth/recipe_reader.h"

#include <complex>

#include "engine/audio/audio_clip.h"
#include "engine/core/data_file.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using SynthesiserTest = EngineTest;

std::vector<float> Make(const std::string& recipe)
{
    return synth::Synthesise(synth::ReadRecipe(Json::Parse(recipe, "recipe"), DataFile::Read("audio/instruments")));
}

/// The amplitude of one frequency over 40 ms.
float Strength(std::span<const float> samples, float seconds, float hz)
{
    const auto window = samples.subspan(static_cast<size_t>(seconds * kOutputSampleRate), kOutputSampleRate / 25);
    std::complex<float> sum;
    // Works as one bin of a Fourier transform: a sine of amplitude A over n samples sums to about
    // A * n / 2, hence the factor 2 / n below. A window of 40 ms tells apart tones some 25 Hz from
    // each other, enough for F5 at 698 and F#5 at 740.
    for (size_t i = 0; i < window.size(); ++i)
        sum += window[i] * std::polar(1.0f, 2 * kPi * hz * static_cast<float>(i) / kOutputSampleRate);
    return 2 * std::abs(sum) / static_cast<float>(window.size());
}

TEST_F(SynthesiserTest, PlaysTheRightPitchAtTheRightTime)
{
    struct Case {
        std::string layer;
        float seconds, present, absent;
    };
    // In the second case A4 holds two steps and the rest one, so Bb5 falls on the fourth. In the
    // third, x stands for the layer's own pitch, and 12 semitones down turn 800 into 400. A square
    // wave has a third harmonic, 1500, but no second; the lowpass takes the saw's fifth, 2500.
    // Without vibrato the voice's partials stay on the frequencies probed.
    for (const Case& c : std::initializer_list<Case>{
             {R"("pitch": "F#5")", 0.1f, 740, 698},
             {R"("notes": "A4:2 | - Bb5")", 0.4f, 932, 440},
             {R"("notes": ["-", "C5+x:2"], "pitch": 800, "transpose": -12)", 0.2f, 400, 800},
             {R"("slide": [0, 12], "slideTime": 0.05)", 0.1f, 880, 440},
             {R"("wave": "square", "pitch": 500)", 0.1f, 1500, 1000},
             {R"("wave": "saw", "pitch": 500, "lowpass": 600)", 0.1f, 500, 2500},
             {R"("instrument": "voice", "vowels": "u", "pitch": 200, "vibrato": [0, 0])", 0.1f, 400, 1600},
         }) {
        const std::vector<float> samples = Make(R"({"layers": [{)" + c.layer + "}]}");
        EXPECT_GT(Strength(samples, c.seconds, c.present), 0.04f) << c.layer;
        // A ratio, not zero, because so short a window lets some of the present tone leak into its
        // neighbours.
        EXPECT_LT(Strength(samples, c.seconds, c.absent), Strength(samples, c.seconds, c.present) / 5) << c.layer;
    }
}

TEST_F(SynthesiserTest, BringsSoundsToOneLevelWhateverTheirLayersSay)
{
    const auto level = [](const char* recipe) { return Strength(Make(recipe), 0.1f, 500); };
    // A lone layer at volume 0.01 must come out as loud as the pair at 9 and the default, so
    // volume cannot set the level of the whole.
    const float common = level(R"({"layers": [{"pitch": 500, "volume": 0.01}]})");
    EXPECT_NEAR(level(R"({"layers": [{"pitch": 500, "volume": 9}, {"pitch": 500}]})"), common, 0.002f);
    // Gain does survive the levelling: -6 dB is a factor of about 0.5.
    EXPECT_NEAR(level(R"({"gain": -6, "layers": [{"pitch": 500}]})"), common / 2, 0.002f);
}

TEST_F(SynthesiserTest, ALoopIsExactlyItsBarsLongAndHasNoSeam)
{
    // Four steps of 0.25 s make one second. The second layer is two steps long and starts again at
    // 0.5 s, so 300 Hz is sought at 0.6 s. A3, at 220 Hz, is released at the very end, and its
    // tail has to wrap round to be found at 0.01 s.
    const std::vector<float> samples = Make(R"({"loop": true, "step": 0.25, "echo": {"delay": 0.3, "level": 0.3},
        "layers": [{"notes": "C3 E3 G3 A3", "release": 0.3}, {"notes": "x -", "pitch": 300}]})");
    ASSERT_EQ(samples.size(), kOutputSampleRate);
    EXPECT_GT(Strength(samples, 0.01f, 220), 0.02f) << "the last note rings on into the start";
    EXPECT_GT(Strength(samples, 0.6f, 300), 0.02f) << "the short layer repeats";
    // The modulo also compares the last sample with the first, where a seam would click.
    for (size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(samples[i], samples[(i + 1) % samples.size()], 0.015f) << i;
}

TEST_F(SynthesiserTest, ABadRecipeNamesItsField)
{
    // An empty layer is valid, so the fault lies elsewhere in the recipes that hold one. The
    // misspelt "lenght" shows that unknown fields are refused, not ignored. Feedback of 1 would
    // make an echo that never fades.
    for (const auto& [recipe, complaint] : std::map<std::string, std::string>{
             {R"({})", "layers"},
             {R"({"layers": [{}, {"notes": "C5 H4"}]})", "H4"},
             {R"({"layers": [{"notes": "C5:0"}]})", "layers[0].notes"},
             {R"({"loop": 2, "layers": [{"notes": ""}]})", "layers[0].notes"},
             {R"({"layers": [{"instrument": "kazoo"}]})", "layers[0].instrument"},
             {R"({"layers": [{"lowpass": [500, 0]}]})", "layers[0].lowpass[1]"},
             {R"({"layers": [{"lenght": 1}]})", "layers[0].lenght"},
             {R"({"echo": {"delay": 0.1, "level": 1, "feedback": 1}, "layers": [{}]})", "echo.feedback"},
         })
        EXPECT_THAT([&] { Make(recipe); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(complaint))) << recipe;
}

TEST_F(SynthesiserTest, EverySoundAndInstrumentIsAudibleAndUnclipped)
{
    // Gives each instrument a plain sound of its own, so that the loop below covers it too.
    for (const auto& [name, fields] : DataFile::Read("audio/instruments").Members())
        WriteAsset("sounds/" + name + ".sound.json", R"({"layers": [{"instrument": ")" + name + R"("}]})");
    const auto paths = Resources::Paths<AudioClip>();
    // With no paths the loop would pass without having checked anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto [lowest, highest] = std::ranges::minmax(Resources::Require<AudioClip>(path)->samples());
        EXPECT_GT(highest, 0.01f) << path;
        // The lowest sample is a negative swing, so its sign is turned before the larger of the
        // two is held against the ceiling.
        EXPECT_LE(std::max(highest, -lowest), synth::kPeakCeiling + 1e-6f) << path;
    }
}

}
}
