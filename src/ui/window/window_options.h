#pragma once

#include "ui/window/window_events.h"

namespace bonko::inline Vorlan::inline WindowSystem {

inline constexpr float kDefaultWindowSeconds = 0.35f;

/// How to carry out one move. The direction keeps an option from being handed to the wrong request.
template <class Direction>
struct MoveOption {
    /// Seconds of animation; 0 or less is none.
    float duration = kDefaultWindowSeconds;
    /// Seconds before the request is carried out. It cannot be withdrawn meanwhile.
    float delay = 0;
    bool fireEvent = true;
    WindowParameters parameters;

    MoveOption Clone() const { return *this; }
};

using OpenOption = MoveOption<struct OpenDirection>;
using CloseOption = MoveOption<struct CloseDirection>;

/// What a window does by itself if nobody has opened or closed it yet.
struct FirstAction {
    enum class WhenType { Created, FirstEnable, FirstFrame };
    enum class ActionType { Open, OpenImmediate, Close, CloseImmediate };

    WhenType when = WhenType::FirstFrame;
    ActionType actionType = ActionType::Open;
    bool fireEvent = true;
    float delay = 0;
};

/// Whether, and in which band of the `WindowSortingDatabase`, a window's canvas is brought to the top as it opens.
struct WindowSortingConfig {
    bool useWindowSorting = false;
    int windowSortingLayerId = 0;
};

}
