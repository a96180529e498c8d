/*
 * Queues what the window feeds in and, at each input phase, turns it into the touches, keys, wheel
 * and text that the getters report for that frame. Touch and key events are replayed in order
 * until one would hide a press or release that the frame has to show; it and those behind it wait
 * for the next frame. Wheel and text just add up and are handed over whole. The pointer is not
 * stored apart but is the touch whose finger id is remembered.
 */
#include "engine/input/input.h"

#include "base/global.h"
#include "base/text.h"
#include "engine/core/frame.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace bonko {
namespace {

constexpr Vec3 kUprightAcceleration{0, -1, 0};

struct TouchEvent {
    enum class Kind { Down, Move, Up, CancelAll };
    Kind kind;
    int fingerId = 0;
    Vec2 position{0};
};

/// The fingers and the pointer that follows the first of them.
class TouchScreen {
public:
    std::deque<TouchEvent> fed;
    std::vector<Touch> touches;
    Vec2 pointerPosition{0};

    void BeginFrame()
    {
        // This comes before the erasing: once the lifted touch is gone, pointer() finds nothing,
        // the id would stay set and no new finger could become the pointer.
        if (const Touch* touch = pointer(); touch && !touch->held())
            pointerFinger.reset();
        std::erase_if(touches, [](const Touch& touch) { return !touch.held(); });
        // Clearing Began here is also what lets a release that waited since the last frame go
        // through.
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vec2{0};
        }
        // Stops at the first refused event, even if later ones belong to other fingers, so that
        // the order is kept.
        while (!fed.empty() && Apply(fed.front()))
            fed.pop_front();
        // Without a pointer the position stays as it was or as hovering set it. A lifting touch is
        // still listed, so its last position counts.
        if (const Touch* touch = pointer())
            pointerPosition = touch->position;
    }

    const Touch* pointer() { return pointerFinger ? Find(*pointerFinger) : nullptr; }

private:
    // The result points into touches and is good only until a touch is added or erased.
    Touch* Find(int fingerId)
    {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    /// False when the event would hide a press or release of this frame, and so has to wait for the next one.
    bool Apply(const TouchEvent& event)
    {
        if (event.kind == TouchEvent::Kind::CancelAll) {
            // A touch that ended in this frame keeps its phase, so a finished tap does not turn
            // into a cancelled one.
            for (Touch& touch : touches)
                touch.phase = touch.held() ? TouchPhase::Canceled : touch.phase;
            return true;
        }
        Touch* touch = Find(event.fingerId);
        if (!touch) {
            ApplyToLiftedFinger(event);
            return true;
        }
        // Down, Move and Up fed between two frames show as Began in the first; the next applies
        // both others and shows Ended with the whole movement as delta.
        if (touch->phase == TouchPhase::Began || !touch->held())
            return false;
        // Several moves in one frame add up.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.kind == TouchEvent::Kind::Up)
            touch->phase = TouchPhase::Ended;
        else if (touch->delta != Vec2{0})
            touch->phase = TouchPhase::Moved;
        return true;
    }

    // For a finger that is not in the list. A release of such a finger does nothing.
    void ApplyToLiftedFinger(const TouchEvent& event)
    {
        if (event.kind == TouchEvent::Kind::Down) {
            // Only a finger that goes down while there is no pointer becomes it. A second finger
            // still down when the first lifts does not take over.
            if (!pointerFinger)
                pointerFinger = event.fingerId;
            touches.push_back({event.fingerId, TouchPhase::Began, event.position});
        } else if (event.kind == TouchEvent::Kind::Move && !pointerFinger) {
            pointerPosition = event.position;
        }
    }

    std::optional<int> pointerFinger;
};

class Keyboard {
public:
    using Keys = std::vector<std::string>;
    struct KeyEvent {
        std::string key;
        bool down;
    };

    std::deque<KeyEvent> fed;
    Keys pressed, held, released;

    // Stored names are already lower case, so only the one asked for is converted.
    static bool Has(const Keys& keys, std::string_view key)
    {
        return !keys.empty() && std::ranges::find(keys, ToLower(key)) != keys.end();
    }

    void BeginFrame()
    {
        pressed.clear();
        released.clear();
        while (!fed.empty() && Apply(fed.front()))
            fed.pop_front();
    }

    // Waiting events are dropped, and each held key gets a release through the queue, so KeyUp
    // still reports it in the next frame.
    void ReleaseAll()
    {
        fed.clear();
        for (const std::string& key : held)
            fed.push_back({key, false});
    }

private:
    /// False when the key has already changed this frame.
    bool Apply(const KeyEvent& event)
    {
        // A repeated press of a held key, or a release of one that is not held, is used up without
        // effect.
        if (event.down == Has(held, event.key))
            return true;
        // A key changes once a frame: "a" pressed and released between two frames is in pressed
        // and held first, and in released one frame later.
        if (Has(pressed, event.key) || Has(released, event.key))
            return false;
        (event.down ? pressed : released).push_back(event.key);
        if (event.down)
            held.push_back(event.key);
        else
            std::erase(held, event.key);
        return true;
    }
};

/// What simply adds up between two frames.
struct Accumulated {
    Vec2 wheel{0};
    std::string text;
};

struct InputState {
    TouchScreen screen;
    Keyboard keyboard;
    Accumulated fed, current;
    Vec3 acceleration = kUprightAcceleration;

    // The hook captures this, so the state must stay where it was constructed.
    PhaseHook beginFrame{Phase::Input, [this] {
                             screen.BeginFrame();
                             keyboard.BeginFrame();
                             current = std::exchange(fed, {});
                         }};
};

InputState& State()
{
    return Global<InputState>();
}

float AxisValue(std::string_view arrow, std::string_view letter)
{
    return Input::KeyHeld(arrow) || Input::KeyHeld(letter) ? 1.0f : 0.0f;
}

}

std::span<const Touch> Input::touches()
{
    return State().screen.touches;
}

bool Input::pointerDown()
{
    const Touch* touch = State().screen.pointer();
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::pointerHeld()
{
    const Touch* touch = State().screen.pointer();
    return touch && touch->held();
}

bool Input::pointerUp()
{
    const Touch* touch = State().screen.pointer();
    // A lifted touch stays listed for one frame, which is the one this reports. A cancelled touch
    // counts as well.
    return touch && !touch->held();
}

Vec2 Input::pointerPosition()
{
    return State().screen.pointerPosition;
}

Vec2 Input::wheel()
{
    return State().current.wheel;
}

bool Input::KeyDown(std::string_view key)
{
    return Keyboard::Has(State().keyboard.pressed, key);
}

bool Input::KeyHeld(std::string_view key)
{
    return Keyboard::Has(State().keyboard.held, key);
}

bool Input::KeyUp(std::string_view key)
{
    return Keyboard::Has(State().keyboard.released, key);
}

Vec2 Input::axes()
{
    // Opposite keys cancel out to 0, while an arrow and its letter together still give 1.
    return {AxisValue("right", "d") - AxisValue("left", "a"), AxisValue("up", "w") - AxisValue("down", "s")};
}

const std::string& Input::typedText()
{
    return State().current.text;
}

Vec3 Input::acceleration()
{
    return State().acceleration;
}

void Input::FeedTouchDown(int fingerId, Vec2 position)
{
    State().screen.fed.push_back({TouchEvent::Kind::Down, fingerId, position});
}

void Input::FeedTouchMove(int fingerId, Vec2 position)
{
    State().screen.fed.push_back({TouchEvent::Kind::Move, fingerId, position});
}

void Input::FeedTouchUp(int fingerId, Vec2 position)
{
    State().screen.fed.push_back({TouchEvent::Kind::Up, fingerId, position});
}

void Input::FeedWheel(Vec2 notches)
{
    State().fed.wheel += notches;
}

void Input::FeedKey(std::string_view key, bool down)
{
    State().keyboard.fed.push_back({ToLower(key), down});
}

void Input::FeedText(std::string_view text)
{
    State().fed.text += text;
}

void Input::FeedAcceleration(Vec3 acceleration)
{
    State().acceleration = acceleration;
}

void Input::FeedCancel()
{
    // The cancel queues behind touches already fed, which are applied before it.
    State().screen.fed.push_back({TouchEvent::Kind::CancelAll});
    State().keyboard.ReleaseAll();
}

}
