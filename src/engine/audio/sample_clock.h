#pragma once

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace bonko {

/// Turns frame times into whole samples at the output rate, carrying the fractions so that nothing drifts.
class SampleClock {
public:
    size_t Advance(double seconds)
    {
        owed += seconds * kOutputSampleRate;
        const double whole = std::floor(owed);
        owed -= whole;
        return static_cast<size_t>(whole);
    }

private:
    double owed = 0;
};

}
