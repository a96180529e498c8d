/*
 * Times two separate audio costs: synthesising a whole tune from its recipe, and running a frame
 * with 32 looping sources while the benchmark creates no listener. The first measures pure
 * computation with its input prepared beforehand, the second goes through RunFrame.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth/recipe_reader.h"
#include "engine/core/application.h"
#include "engine/core/data_file.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

// The loop is 128 steps of 0.14. Counting the number after a colon as steps, the three pitched
// layers add up to 32 each and the two drums to 4, so every layer divides the loop evenly.
constexpr const char* kTune = R"({"loop": 17.92, "step": 0.14, "echo": {"delay": 0.42, "level": 0.15}, "layers": [
    {"instrument": "marimba", "notes": "E5:2 G5 E5 - C5 D5:2 A4:2 C5 D5 E5:4 F5:2 A5 F5 - E5 D5:2 B4:2 D5 B4 C5:4"},
    {"instrument": "pad", "notes": "C4+E4+G4:8 C4+E4+A4:8 C4+F4+A4:8 B3+D4+G4:8"},
    {"instrument": "bass", "gate": 0.6, "notes": "C3:4 G2:4 A2:4 E3:4 F2:4 A2:4 G2:4 C3:4"},
    {"instrument": "kick", "notes": "x:4"},
    {"instrument": "hat", "notes": "- x x x"}]})";

void SynthesiseAnEighteenSecondTune(benchmark::State& state)
{
    // Both JSON inputs are read before the loop, so parsing is not in the time.
    const synth::Recipe recipe = synth::ReadRecipe(Json::Parse(kTune, "tune"), DataFile::Read("audio/instruments"));
    for (auto _ : state)
        benchmark::DoNotOptimize(synth::Synthesise(recipe));
    // It is made while its scene is built, and may take half of that budget.
    state.SetLabel("budget 50 ms");
    Application::Shutdown();
}
BENCHMARK(SynthesiseAnEighteenSecondTune)->Unit(benchmark::kMillisecond);

void FrameOf32SoundsUnheard(benchmark::State& state)
{
    for (int index = 0; index < 32; ++index) {
        AudioSource& source = Object::Create("source").Add<AudioSource>();
        source.SetClip(Resources::Require<AudioClip>("sounds/ui/click"));
        // Without looping, the clips would run out and later frames would measure silent sources.
        source.SetLoop(true);
        source.Play();
    }
    for (auto _ : state)
        RunFrame(1.0 / 60);
    state.SetLabel("budget 5 us");
    Application::Shutdown();
}
BENCHMARK(FrameOf32SoundsUnheard)->Unit(benchmark::kMicrosecond);

}
}
