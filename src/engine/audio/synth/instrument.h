#pragma once

#include <span>
#include <vector>

namespace bonko::synth {

/// A value that changes over a note: evenly spaced points joined by straight lines.
struct Contour {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    /// The value at `progress`, 0..1 (held beyond); 0 with no points.
    float At(float progress) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator of an instrument.
struct Partial {
    float ratio = 1; ///< Of the note's frequency.
    float level = 1;
    float decay = 0; ///< Seconds to fade by 40 dB; 0 never fades.
};

/// A slow periodic change of pitch or volume.
struct Wobble {
    float rate = 0; ///< Hz.
    float depth = 0;
};

/// How one note sounds. The fields are those of a recipe's layer: see docs/sounds.md.
struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials{{}};
    Partial modulator{.level = 0}; ///< Bends the oscillators' phase; its level is in radians.
    float breath = 0;
    float drive = 0;

    float attack = 0.004f;
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;
    Contour volume{{1}};
    Wobble tremolo;

    Contour slide;       ///< Semitones.
    float slideTime = 0; ///< Seconds; 0 is the whole note.
    Wobble vibrato;      ///< Depth in semitones.

    // Filter frequencies are kept as log2 of Hz, so that sweeps sound even.
    Contour lowpass, highpass, bandpass;
    float resonance = 0.7f;
    Contour firstFormant, secondFormant;
};

/// The samples of one note of `frequency` Hz held for `length` seconds, its release included.
std::vector<float> RenderNote(const Instrument& instrument, float frequency, float length);

}
