#include "engine/audio/synth/synthesiser.h"

#include "engine/audio/synth/filter.h"

#include <map>

namespace bonko::synth {
namespace {

/// The loudest stretch of every sound is brought to this RMS level. Loops go on and on, so they sit lower.
constexpr float kEffectLevelDb = -18;
constexpr float kLoopLevelDb = -22;
/// About the time over which the ear adds a sound up.
constexpr size_t kLoudnessWindow = kOutputSampleRate / 10;
/// Ears and small speakers make little of what lies below this, so it is left out of the measure.
constexpr float kLoudnessCutoffHz = 100;
constexpr float kQuietestEcho = 0.01f;

size_t ToSamples(double seconds)
{
    return static_cast<size_t>(std::llround(seconds * kOutputSampleRate));
}

/// Where notes are added up: a ring for a loop, else a strip that grows as needed.
struct Mix {
    std::vector<float> samples;
    bool loops;

    void Add(std::span<const float> sound, size_t at, float level)
    {
        if (loops)
            at %= samples.size();
        else
            samples.resize(std::max(samples.size(), at + sound.size()));
        for (; !sound.empty(); at = 0) {
            const size_t count = std::min(sound.size(), samples.size() - at);
            for (size_t i = 0; i < count; ++i)
                samples[at + i] += level * sound[i];
            sound = sound.subspan(count);
        }
    }
};

void AddWithEchoes(Mix& mix, std::span<const float> sound, const Note& note, const Echo& echo)
{
    size_t at = ToSamples(note.start);
    mix.Add(sound, at, note.level);
    for (float level = echo.level; level >= kQuietestEcho; level *= echo.feedback)
        mix.Add(sound, at += ToSamples(echo.delay), level * note.level);
}

void AddLayer(Mix& mix, const Layer& layer, const Echo& echo)
{
    // A tune has hundreds of notes but few different ones: each is rendered once.
    std::map<std::pair<float, float>, std::vector<Note>> alike;
    for (const Note& note : layer.notes)
        alike[{note.frequency, note.length}].push_back(note);
    for (const auto& [key, notes] : alike) {
        const std::vector<float> sound = RenderNote(layer.instrument, key.first, key.second);
        for (const Note& note : notes)
            AddWithEchoes(mix, sound, note, echo);
    }
}

/// The RMS of the loudest window.
float Loudness(std::span<const float> samples)
{
    Filter ear;
    ear.Tune(kLoudnessCutoffHz, 0.7f);
    std::vector<float> window(kLoudnessWindow);
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        constexpr float kFloor = 1e-6f; // Keeps the filter out of the slow denormal floats during rests.
        const float heard = ear.Step(samples[i] + kFloor).high;
        float& oldest = window[i % kLoudnessWindow];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / kLoudnessWindow));
}

void BringToLevel(std::span<float> samples, float decibels)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        return;
    const float gain = std::min(std::pow(10.f, decibels / 20) / Loudness(samples), kPeakCeiling / peak);
    for (float& sample : samples)
        sample *= gain;
}

/// A silent tail would only keep its player busy.
void TrimTail(std::vector<float>& samples)
{
    constexpr float kInaudible = 0.0005f;
    while (samples.size() > 1 && std::abs(samples.back()) < kInaudible)
        samples.pop_back();
}

}

std::vector<float> Synthesise(const Recipe& recipe)
{
    const size_t loopSamples = ToSamples(recipe.loopLength);
    Mix mix{std::vector<float>(loopSamples), loopSamples > 0};
    for (const Layer& layer : recipe.layers)
        AddLayer(mix, layer, recipe.echo);
    BringToLevel(mix.samples, (mix.loops ? kLoopLevelDb : kEffectLevelDb) + recipe.gain);
    if (!mix.loops)
        TrimTail(mix.samples);
    return std::move(mix.samples);
}

}
