#include "modes/hide_and_seek/view/joystick.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace bonko::HideAndSeek {

void Joystick::MovePlayer()
{
    dot->SetPosition({touchPosition, 0});
    Vec2 offset(dot->localPosition());
    if (glm::length(offset) > maxRadius)
        offset = glm::normalize(offset) * maxRadius;
    dot->SetLocalPosition({offset, 0});
    moveDirection = Vec2(dot->position() - circle->position()) * speedKoef;
    Horizontal = moveDirection.x;
    Vertical = moveDirection.y;
}

JoystickUsedType Joystick::ReadInput()
{
    if (const auto touches = Input::touches(); !touches.empty()) {
        ReadTouch(touches.front());
        return JoystickUsedType::Touch;
    }
    // A held mouse button is the first finger, read above.
    if (const Vec2 keys = Input::axes(); !Approximately(std::abs(keys.x) + std::abs(keys.y), 0)) {
        ReadKeys(keys);
        return JoystickUsedType::Keyboard;
    }
    IsTouched = false;
    ShowStick(false);
    return JoystickUsedType::None;
}

void Joystick::ReadTouch(const Touch& touch)
{
    IsTouched = true;
    touchPosition = touch.position;
    switch (touch.phase) {
    case TouchPhase::Began:
        // The axes keep their values until the finger moves or rests a frame.
        ShowStick(true);
        PlaceStick(touchPosition);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // A finger that was already down when the stick came on, as at the end of a seek match's countdown, sets the
        // base down where it is now; else it would push from wherever the base last stood, with nothing shown.
        if (!circle->activeSelf()) {
            ShowStick(true);
            PlaceStick(touchPosition);
            break;
        }
        MovePlayer();
        break;
    // Still touched, with the last axes, so that a quick flick moves the unit; the next frame lets go.
    case TouchPhase::Ended: ShowStick(false); break;
    case TouchPhase::Canceled: break;
    }
}

void Joystick::ReadKeys(Vec2 keys)
{
    _lastAxisUsedTime = Time::time();
    IsTouched = true;
    // A diagonal is as fast as a straight push.
    if (glm::length(keys) > 1)
        keys = glm::normalize(keys);
    Horizontal = keys.x * speedKoef * maxRadius;
    Vertical = keys.y * speedKoef * maxRadius;
}

void Joystick::ShowStick(bool shown)
{
    circle->SetActive(shown);
    dot->SetActive(shown);
}

void Joystick::PlaceStick(Vec2 at)
{
    circle->SetPosition({at, 0});
    dot->SetPosition({at, 0});
}

}
