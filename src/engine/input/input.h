#pragma once

#include "base/math.h"

#include <span>
#include <string>
#include <string_view>

namespace bonko {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as it is this frame, in screen units from the bottom left. The mouse is a finger too.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Movement since the last frame.
    Vec2 delta{0};

    /// False in the touch's last frame.
    bool held() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// Raw input, constant within a frame and never filtered by the interface.
///
/// A press and its release never share a frame: when both arrive between two frames the release is reported one frame
/// later, so that code which polls sees every tap begin, hold and end.
class Input {
public:
    /// The left button is a finger; the right one counts as a key of this name.
    static constexpr std::string_view kRightMouseButton = "right mouse";

    /// The fingers on the screen, oldest first, including those that lifted this frame.
    static std::span<const Touch> touches();

    /// The pointer is the first finger down. These tell that it went down this frame, is down, or lifted this frame.
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    /// Where the pointer (or the hovering mouse) is; it keeps its value on release.
    static Vec2 pointerPosition();
    /// Wheel notches turned this frame; y is positive away from the player.
    static Vec2 wheel();

    /// Keys go by name, in any case: "a", "1", "space", "return", "escape", "backspace", "left", "up"...
    static bool KeyDown(std::string_view key);
    static bool KeyHeld(std::string_view key);
    static bool KeyUp(std::string_view key);
    /// The arrow keys and WASD as a direction: each axis is -1, 0 or 1.
    static Vec2 axes();
    /// The UTF-8 text typed this frame.
    static const std::string& typedText();

    /// The accelerometer, in g. A desktop reads as a phone held upright.
    static Vec3 acceleration();

    /// Feeding, for the window's event pump and for tests. What is fed shows from the next frame on.
    static void FeedTouchDown(int fingerId, Vec2 position);
    /// Moving a finger that is not down is the mouse hovering.
    static void FeedTouchMove(int fingerId, Vec2 position);
    static void FeedTouchUp(int fingerId, Vec2 position);
    static void FeedWheel(Vec2 notches);
    static void FeedKey(std::string_view key, bool down);
    static void FeedText(std::string_view text);
    static void FeedAcceleration(Vec3 acceleration);
    /// Cancels every touch and lets go of every key, as when the window is minimised.
    static void FeedCancel();
};

}
