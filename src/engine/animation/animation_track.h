#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/tween/ease.h"

namespace bonko {

struct AnimatedProperty;

/// The keys of one property of one part.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// Shapes the way here from the key before. With none it flows through the keys without overshooting any.
        std::optional<Ease> ease;
        /// Value per second.
        Vec4 slope{0};
    };

    /// An object below the animator's, by name; empty for that object itself.
    std::string part;
    const AnimatedProperty* property = nullptr;
    /// In time order, at least one.
    std::vector<Key> keys;
    /// For a choice: the names of the children that the keys' values stand for.
    std::vector<std::string> choices;
    /// Above 0, the keys repeat with this period, the last leading round to the first.
    float period = 0;
    /// Seconds by which it lags behind the clip.
    float delay = 0;

    /// Works out the keys' slopes; call it once keys and period are set.
    void Smooth();
    /// Outside the keys of a track without a period, the nearest holds.
    Vec4 Sample(float seconds) const;
};

}
