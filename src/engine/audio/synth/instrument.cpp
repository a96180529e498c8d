/*
 * Synthesises a note from an `Instrument`, as samples at the output rate. `RenderNote` asks a
 * `NoteRenderer` for one block after another, and each block passes through oscillators, noise,
 * filters and envelope in that order. Phases, filter states and the last gain carry over from
 * block to block, so blocks must be rendered once each and in sequence. Phases are counted in
 * turns, where 1 is a full cycle.
 */
#include "engine/audio/synth/instrument.h"

#include "engine/audio/synth/filter.h"

#include <array>
#include <random>
#include <utility>

namespace bonko::synth {
namespace {

constexpr float kSampleSeconds = 1.f / kOutputSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Envelopes, slides and sweeps are worked out once for this many samples.
constexpr int kBlockSize = 32;
/// Partials above this many cycles a sample would fold back as false tones.
constexpr float kHighestStep = 0.45f;
constexpr float kFormantResonance = 5;
constexpr float kSecondFormantLevel = 0.7f;
/// What passes between the formants, so that a high voice keeps its body.
constexpr float kThroatLevel = 0.12f;

/// Of a fixed size and free of branches, the loops over it are vectorised.
using Block = std::array<float, kBlockSize>;

float Fraction(float phase)
{
    // For -0.25, 15.75 truncates to 15, which stands for -1, and leaves 0.75. This holds for
    // phases down to -16.
    constexpr float kLift = 16; // Truncating is much cheaper than std::floor, but needs a positive number.
    return phase - (static_cast<float>(static_cast<int>(phase + kLift)) - kLift);
}

/// -1..1, rising through 0 at phase 0.
float Triangle(float phase)
{
    return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
}

/// Within 0.0001 of the real thing, at a fraction of its cost.
inline float Sine(float phase)
{
    // The triangle folds every phase into the quarter turns either side of 0, so a short odd
    // polynomial is enough: 1 gives 1.00007.
    const float x = Triangle(phase);
    return x * (1.570320f + x * x * (-0.642113f + x * x * 0.071861f));
}

/// A ramp whose jump is rounded over two samples, which keeps high notes from sounding gritty.
inline float Saw(float phase, float step)
{
    // The same as the larger of `x` and 0, but without a branch.
    const auto positive = [](float x) { return (x + std::abs(x)) / 2; };
    const float t = Fraction(phase + 0.5f);
    // `after` acts only within one step past the jump and `before` only within one step ahead of
    // it. Both sides meet at 0: at `t` = 0 the sum is -1 + 1, and close to 1 it is 1 - 1. With a
    // step of 0.1, `t` = 0.05 gives -0.65 in place of -0.9.
    const float after = positive(1 - t / step);
    const float before = positive(1 - (1 - t) / step);
    return 2 * t - 1 + after * after - before * before;
}

// `bend` shifts the phase of each sample, in turns.
Block Oscillate(Wave wave, float phase, float step, const Block& bend)
{
    const auto fill = [&](auto shape) {
        Block block;
        for (int i = 0; i < kBlockSize; ++i)
            block[i] = shape(phase + step * static_cast<float>(i) + bend[i]);
        return block;
    };
    switch (wave) {
    case Wave::Triangle: return fill([](float at) { return Triangle(at); });
    // Two saws half a turn apart: their ramps cancel and their jumps remain, which leaves a square
    // between -0.5 and 0.5.
    case Wave::Square: return fill([step](float at) { return (Saw(at, step) - Saw(at + 0.5f, step)) / 2; });
    case Wave::Saw: return fill([step](float at) { return Saw(at, step); });
    default: return fill([](float at) { return Sine(at); });
    }
}

/// What is left after `time` of something that loses 40 dB in `decay` seconds.
float Fade(float time, float decay)
{
    constexpr float kSilence = 40; // Far below hearing; stops short of the slow denormal floats.
    // 40 dB is a factor of 100, and 2 to the power of 6.644 is about 100. So the result is 0.1
    // after half of `decay` and 0.01 after all of it. A `decay` of 0 means no loss.
    constexpr float kHalvingsIn40Db = 6.644f;
    return decay > 0 ? std::exp2(-std::min(kHalvingsIn40Db * time / decay, kSilence)) : 1;
}

/// Renders one note, block by block: oscillators, then filters, then the envelope.
class NoteRenderer {
public:
    // Keeps a reference to `instrument`, which must outlive the renderer.
    NoteRenderer(const Instrument& instrument, float frequency, float length)
        : instrument(instrument), frequency(frequency), length(length), phases(instrument.partials.size())
    {}

    Block Render(float time)
    {
        Block block{};
        if (instrument.wave != Wave::Noise)
            AddOscillators(block, time);
        AddNoise(block, instrument.wave == Wave::Noise ? 1 : instrument.breath);
        ApplyFilters(block, time / length);
        // Takes the time at the block's end, where the gain ramp arrives; the other stages use the
        // time at its start.
        ApplyEnvelope(block, time + kBlockSize * kSampleSeconds);
        return block;
    }

private:
    float CyclesPerSample(float time) const
    {
        // Without a time of its own, the slide spans the whole note.
        const float slideTime = instrument.slideTime > 0 ? instrument.slideTime : length;
        const float semitones =
            instrument.slide.At(time / slideTime) + instrument.vibrato.depth * Sine(instrument.vibrato.rate * time);
        // Twelve semitones double the frequency.
        return frequency * std::exp2(semitones / 12) * kSampleSeconds;
    }

    void AddOscillators(Block& block, float time)
    {
        const float step = CyclesPerSample(time);
        Block bend{};
        if (const Partial& modulator = instrument.modulator; modulator.level != 0) {
            // Turns radians into turns: a level of 2 pi bends the phase by up to one whole turn.
            const float depth = modulator.level * Fade(time, modulator.decay) / kTurn;
            bend = Oscillate(Wave::Sine, modulatorPhase, step * modulator.ratio, {});
            for (float& turns : bend)
                turns *= depth;
            // Keeping only the fraction stops the phase from growing, which would cost a float its
            // precision in a long note.
            modulatorPhase = Fraction(modulatorPhase + step * modulator.ratio * kBlockSize);
        }
        for (size_t p = 0; p < phases.size(); ++p) {
            const Partial& partial = instrument.partials[p];
            const float partialStep = step * partial.ratio;
            // The phase stands still meanwhile, and the partial goes on from there if the pitch
            // comes down again.
            if (partialStep > kHighestStep)
                continue;
            const float level = partial.level * Fade(time, partial.decay);
            const Block wave = Oscillate(instrument.wave, phases[p], partialStep, bend);
            for (int i = 0; i < kBlockSize; ++i)
                block[i] += level * wave[i];
            phases[p] = Fraction(phases[p] + partialStep * kBlockSize);
        }
    }

    void AddNoise(Block& block, float level)
    {
        if (level == 0)
            return;
        constexpr float kHalfRange = std::minstd_rand::max() / 2.f;
        // Scales the generator's range to -1..1. Each renderer starts from the same default seed,
        // so a note comes out the same every time.
        for (float& sample : block)
            sample += level * (static_cast<float>(noise()) / kHalfRange - 1);
    }

    void ApplyFilters(Block& block, float progress)
    {
        const auto run = [&](Filter& filter, const Contour& frequency, float Filter::Bands::*band) {
            if (!frequency)
                return;
            // Contours hold frequencies as powers of two, so that a sweep moves evenly in octaves:
            // halfway from 8 to 10 is 9, or 512 Hz between 256 and 1024.
            filter.Tune(std::exp2(frequency.At(progress)), instrument.resonance);
            for (float& sample : block)
                sample = filter.Step(sample).*band;
        };
        // Lifts quiet samples more than loud ones and leaves 1 at 1. With a drive of 3, 0.5
        // becomes 0.8.
        if (instrument.drive > 0)
            for (float& sample : block)
                sample *= (1 + instrument.drive) / (1 + instrument.drive * std::abs(sample));
        if (instrument.firstFormant)
            ApplyVowel(block, progress);
        run(lowpass, instrument.lowpass, &Filter::Bands::low);
        run(highpass, instrument.highpass, &Filter::Bands::high);
        run(bandpass, instrument.bandpass, &Filter::Bands::band);
    }

    void ApplyVowel(Block& block, float progress)
    {
        firstFormant.Tune(std::exp2(instrument.firstFormant.At(progress)), kFormantResonance);
        secondFormant.Tune(std::exp2(instrument.secondFormant.At(progress)), kFormantResonance);
        for (float& sample : block) {
            const Filter::Bands first = firstFormant.Step(sample);
            // Both formants hear the same input, as `sample` is assigned last. Between their peaks
            // the two bands have opposite phases, so subtracting the second makes them add up
            // there instead of cancelling.
            sample = first.band + kThroatLevel * first.low - kSecondFormantLevel * secondFormant.Step(sample).band;
        }
    }

    float GainAt(float time) const
    {
        const Instrument& in = instrument;
        // `time` is a block's end and so above 0, which makes an attack of 0 count as fully risen.
        const float rise = std::min(time / in.attack, 1.f);
        // After the attack the level falls from 1 towards `sustain`. With a decay of 0 it stays at
        // 1.
        const float body = std::lerp(in.sustain, 1.f, Fade(std::max(time - in.attack, 0.f), in.decay));
        // Stays at 1 until `length`, then drops in a straight line to 0 over the release.
        const float fall = std::clamp(1 - (time - length) / in.release, 0.f, 1.f);
        // The quarter turn starts the wobble at its peak: the level begins unreduced and dips to 1
        // - `depth`.
        const float tremolo = 1 - in.tremolo.depth * (1 - Sine(in.tremolo.rate * time + 0.25f)) / 2;
        return rise * body * fall * tremolo * in.volume.At(time / length);
    }

    void ApplyEnvelope(Block& block, float endTime)
    {
        // Ramps from the gain at which the block before ended, so there is no step to be heard as
        // a click. The first block rises from 0.
        const float from = std::exchange(gain, GainAt(endTime));
        const float change = (gain - from) / kBlockSize;
        for (int i = 0; i < kBlockSize; ++i)
            block[i] *= from + change * static_cast<float>(i + 1);
    }

    const Instrument& instrument;
    const float frequency;
    const float length;
    std::vector<float> phases;
    float modulatorPhase = 0;
    float gain = 0;
    std::minstd_rand noise; // Not the game's generator: loading a sound must not change a seeded run.
    Filter lowpass, highpass, bandpass, firstFormant, secondFormant;
};

}

float Contour::At(float progress) const
{
    if (points.empty())
        return 0;
    // Spreads the points evenly over 0..1: with three points, 0.25 lands at 0.5, midway between
    // the first two. At 1 `left` is the last point, and the limit on its neighbour keeps the index
    // in range.
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    const auto left = static_cast<size_t>(place);
    return std::lerp(points[left], points[std::min(left + 1, points.size() - 1)], place - static_cast<float>(left));
}

std::vector<float> RenderNote(const Instrument& instrument, float frequency, float length)
{
    // Rounded up to whole blocks, so the result can run past the release by less than one block,
    // in silence.
    const auto blocks = static_cast<size_t>(std::ceil((length + instrument.release) / kSampleSeconds / kBlockSize));
    std::vector<float> samples(blocks * kBlockSize);
    NoteRenderer renderer(instrument, frequency, length);
    for (size_t at = 0; at < samples.size(); at += kBlockSize)
        std::ranges::copy(renderer.Render(static_cast<float>(at) * kSampleSeconds), samples.data() + at);
    return samples;
}

}
