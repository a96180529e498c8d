#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bonko::synth {

struct Note {
    double start = 0;      ///< Seconds.
    float length = 0;      ///< Seconds held, before the release.
    float frequency = 440; ///< Hz.
    float level = 1;
};

/// A row of notes, and the time that they and their rests take up.
struct Score {
    std::vector<Note> notes;
    double duration = 0;
};

/// The frequency of a name such as "A4", "F#5" or "Bb3".
std::optional<float> NoteFrequency(std::string_view name);

/// Reads "C5 E5:2 - C4+E4+G4:4 x@0.5" (see docs/sounds.md). A step lasts `step` seconds and `x` plays `pitch`.
/// Throws std::invalid_argument, quoting the word that it cannot read.
Score ParseScore(std::string_view text, double step, float pitch);

}
