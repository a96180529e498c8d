#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace bonko::HideAndSeek {

class DoorView;
class UnitBody;

/// One level as the match sees it: its units, placed at the spawn points with the first seeker at index 0, its
/// doors and its match time.
struct LevelView {
    std::vector<UnitBody*> Units;
    std::vector<Ref<DoorView>> Doors;
    /// Seconds of a match; 0 or less for no time limit.
    float Duration = 0;
};

}
