#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace bonko {

inline namespace GameModeSystem {
class EndlessRunMode;
}

/// What sets one endless mini-game's screen apart.
struct RunHudText {
    /// The title that the player sees.
    std::string_view title;
    /// The controls, in one line.
    std::string_view hint;
    /// The hint hand's drag; none for a tap.
    Vec2 handTravel{0};
    /// For a character low on the screen: the call to start and the controls read at the foot of the screen, under
    /// him, and the hand drags over him; else they stand low, above the hand.
    bool linesAtFoot = false;
    /// Where the call to start stands when it shows by itself, after a revive: a share of the screen's height from its
    /// foot, for its middle. None keeps it where the lobby has it.
    std::optional<float> tapLineAfterRevive;
};

/// Builds the mode's child "UI": the score at the top, the lobby with its title, best and hint, and the tap-to-start
/// line, and wires them into the mode.
void BuildRunHud(EndlessRunMode& mode, const RunHudText& text);

}
