#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {
struct Touch;
}

namespace bonko::HideAndSeek {

/// Where the match stick read its input this frame, by priority: a finger, the mouse, the keys, or nothing. The engine
/// reports a held mouse button as the first finger, so a mouse drag reads as a touch.
enum class JoystickUsedType { None = 0, Touch = 1, Mouse = 2, Keyboard = 3 };

/// The match's stick. A finger sets the base down where it lands and drags the knob, which keeps within `maxRadius`
/// of it; the arrow keys push it without showing it. Each frame before the mode ticks, so the player reads it fresh.
class Joystick : public Component {
public:
    /// The base, and the knob that is its child.
    Ref<Object> circle, dot;
    /// How far the knob travels from the base, in screen units.
    float maxRadius = 80;
    /// Screen units to axis: with the default, 80 units of travel give 1.
    float speedKoef = 0.0125f;

    Vec2 touchPosition{0};
    Vec2 moveDirection{0};
    bool IsTouched = false;
    float Horizontal = 0;
    float Vertical = 0;

    /// The kind of input read in the last frame.
    JoystickUsedType UsedType() const { return _usedType; }
    /// Scaled time when the keys last pushed it.
    float LastAxisUsedTime() const { return _lastAxisUsedTime; }

    /// Puts the knob under `touchPosition`, no farther than `maxRadius` from the base, and takes the axes from it.
    void MovePlayer();

    int executionOrder() const override { return -100; }

private:
    void OnFirstFrame() override { ShowStick(false); }
    void OnUpdate() override { _usedType = ReadInput(); }

    JoystickUsedType ReadInput();
    void ReadTouch(const Touch& touch);
    void ReadKeys(Vec2 keys);
    void ShowStick(bool shown);
    void PlaceStick(Vec2 at);

    float _lastAxisUsedTime = 0;
    JoystickUsedType _usedType = JoystickUsedType::None;
};

}
