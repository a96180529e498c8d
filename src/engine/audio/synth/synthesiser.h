#pragma once

#include "engine/audio/synth/instrument.h"
#include "engine/audio/synth/score.h"

namespace bonko::synth {

/// One instrument and what it plays.
struct Layer {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Echo {
    float delay = 0;    ///< Seconds between repeats.
    float level = 0;    ///< Of the first repeat; 0 is no echo.
    float feedback = 0; ///< Each further repeat against the one before.
};

/// A whole sound.
struct Recipe {
    std::vector<Layer> layers;
    /// Seconds; 0 for a sound that plays once. What rings past a loop's end is heard at its start.
    double loopLength = 0;
    Echo echo;
    /// Decibels against the common level.
    float gain = 0;
};

/// No sound peaks higher, which leaves room for several at once.
inline constexpr float kPeakCeiling = 0.6f;

/// Mono samples at the output rate, brought to the common level. The same recipe always gives the same samples.
std::vector<float> Synthesise(const Recipe& recipe);

}
