#pragma once

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bonko::synth {

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    /// `resonance` 0.7 is flat; higher rings at `hz`.
    void Tune(float hz, float resonance)
    {
        constexpr float kHighest = 0.45f;
        slope = std::tan(std::numbers::pi_v<float> * std::min(hz / kOutputSampleRate, kHighest));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    /// Takes the next sample. Each band has unit gain where it passes.
    Bands Step(float in)
    {
        const float high = (in - (slope + damping) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        return {low, band * damping, high};
    }

private:
    float slope = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

}
