#pragma once

#include <array>

#include "base/math.h"

namespace bonko {

/// A value that changes from a particle's birth (0) to its death (1), tabulated because it is read so often.
template <class T>
class OverLife {
public:
    explicit OverLife(T constant) { samples.fill(constant); }

    /// `valueAt` takes a share of the life.
    template <class Function>
    static OverLife From(const Function& valueAt)
    {
        OverLife table(valueAt(1.0f));
        for (int step = 0; step < kSteps; ++step)
            table.samples[step] = valueAt(float(step) / kSteps);
        return table;
    }

    /// `share` must lie within 0..1.
    T At(float share) const
    {
        const float place = share * kSteps;
        const int step = int(place);
        return LerpUnclamped(samples[step], samples[step + 1], place - float(step));
    }

private:
    static constexpr int kSteps = 40;

    /// The last value twice, so that the very end has a neighbour too.
    std::array<T, kSteps + 2> samples;
};

}
