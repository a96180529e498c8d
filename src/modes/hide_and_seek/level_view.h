#pragma once

#include <vector>

namespace bonko::HideAndSeek {

class UnitBody;

/// One level as the match sees it: its units, placed at the spawn points with the first seeker at index 0, and
/// its match time.
struct LevelView {
    std::vector<UnitBody*> Units;
    /// Seconds of a match; 0 or less for no time limit.
    float Duration = 0;
};

}
