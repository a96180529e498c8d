#pragma once

#include <cstddef>

#include "base/random.h"

namespace bonko {

/// Picks which of several stretches of scenery comes next: at random, but never the same one twice in a row, which
/// would show as a repeat. Its own draws, so that the scenery leaves the game's draws alone.
class SceneryPicker {
public:
    size_t Next(size_t count);
    /// One of a list that is not empty, at random, repeats allowed.
    template <class List>
    decltype(auto) Any(const List& list)
    {
        return random.Pick(list);
    }

private:
    RandomGenerator random{7};
    size_t last = 0;
};

}
