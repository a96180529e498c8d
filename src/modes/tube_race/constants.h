#pragma once

#include "engine/core/ref.h"

namespace bonko {
class Label;
}

namespace bonko::TubeRace {

/// Names the level scenes share, and the blink of their start panel's labels.
struct Constants {
    static constexpr const char* CurrentLevel = "CurrentLevel";
    static constexpr const char* GamesPlayed = "GamesPlayed";

    /// Blinks the label's text, to alpha `to` and back, each way taking `time` seconds, until the tweens with the id
    /// of the label object's name are killed.
    static void FadeInOutAnimation(const Ref<Label>& label, float to, float time);
};

}
