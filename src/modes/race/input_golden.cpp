/*
 * Reads the pointer and the touches into one global snapshot, at most once per frame. The snapshot
 * getters refresh it first if the frame number has moved on, then return a field. With no touches
 * the pointer supplies the values; otherwise one finger is followed by its id, from the touch that
 * began until it ends or disappears, and other fingers don't move the position. The update steps
 * build on each other's fields and must keep their order.
 */
#include "modes/race/input_golden.h"

#include <algorithm>

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {
namespace {

struct Snapshot {
    std::optional<int> currentFingerDownId;
    std::int64_t lastFrameUpdateInput = -1;
    bool touchDown = false;
    bool touchStay = false;
    bool touchUp = false;
    Vec2 prevTouchPosition{0};
    Vec2 touchPosition{0};
    Vec2 touchPositionRelative{0};
    Vec2 touchMoveDelta{0};
    Vec2 touchMoveDeltaRelative{0};
};

Snapshot& State()
{
    return Global<Snapshot>();
}

const Touch* FindTouch(int fingerId)
{
    const auto touches = Input::touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

const Touch* TrackedTouch()
{
    const Snapshot& state = State();
    return state.currentFingerDownId ? FindTouch(*state.currentFingerDownId) : nullptr;
}

void UpdateTouchDown()
{
    Snapshot& state = State();
    state.touchDown = false;
    if (!Input::pointerDown())
        return;
    if (Input::touches().empty()) {
        state.touchDown = true;
        return;
    }
    if (state.currentFingerDownId) {
        if (TrackedTouch())
            return;
        // An id can outlast its finger: when the touch list is already empty, `UpdateTouchUp`
        // returns without clearing it. Dropping it here lets a new finger be tracked.
        state.currentFingerDownId.reset();
    }
    const auto touches = Input::touches();
    const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
    if (began != touches.end()) {
        state.touchDown = true;
        state.currentFingerDownId = began->fingerId;
    }
}

void UpdateTouchPositionAndPrevTouchPosition()
{
    Snapshot& state = State();
    if (Input::touches().empty()) {
        if (Input::pointerDown()) {
            // Both positions start equal, so a press reports no movement instead of a jump from
            // the last place.
            state.prevTouchPosition = state.touchPosition = Input::pointerPosition();
            return;
        }
        if (Input::pointerHeld()) {
            state.prevTouchPosition = state.touchPosition;
            state.touchPosition = Input::pointerPosition();
            return;
        }
    } else if (const Touch* tracked = TrackedTouch()) {
        state.prevTouchPosition = tracked->phase == TouchPhase::Began ? tracked->position : state.touchPosition;
        state.touchPosition = tracked->position;
        return;
    }
    state.prevTouchPosition = state.touchPosition = Vec2(0);
}

/// Reference units per screen unit: the width decides on a screen at least as tall as the reference's aspect.
float ScaleToReference()
{
    const Vec2 screen = Screen::size();
    const float referenceAspect = InputGolden::screenSizeReference.x / InputGolden::screenSizeReference.y;
    // The 1 absorbs rounding of a screen unit. At 1080 by 2400 the left side is 1919, so the width
    // decides and the scale is 1; at 1536 by 2048 it is about 2730, so the height decides and the
    // scale is 1920 / 2048 = 0.9375.
    if (screen.x / referenceAspect - 1 <= screen.y)
        return InputGolden::screenSizeReference.x / screen.x;
    return InputGolden::screenSizeReference.y / screen.y;
}

void UpdateTouchPositionRelative()
{
    Snapshot& state = State();
    state.touchPositionRelative = ScaleToReference() * state.touchPosition;
}

void UpdateTouchMoveDeltaAndMoveDeltaRelative()
{
    Snapshot& state = State();
    state.touchMoveDelta = state.touchPosition - state.prevTouchPosition;
    state.touchMoveDeltaRelative = ScaleToReference() * state.touchMoveDelta;
}

void UpdateTouchUp()
{
    Snapshot& state = State();
    state.touchUp = false;
    if (Input::touches().empty()) {
        state.touchUp = Input::pointerUp();
        return;
    }
    if (!state.currentFingerDownId)
        return;
    const Touch* tracked = TrackedTouch();
    // A tracked finger missing from the list counts as lifted too, so its release is reported even
    // if no `Ended` phase was seen.
    if (tracked && tracked->phase != TouchPhase::Ended)
        return;
    state.currentFingerDownId.reset();
    state.touchUp = true;
}

void UpdateTouchStay()
{
    Snapshot& state = State();
    state.touchStay = false;
    // `UpdateTouchUp` has already cleared the id of a lifted finger, so this is false in its
    // release frame even while another finger is down.
    if (Input::pointerHeld())
        state.touchStay = Input::touches().empty() || state.currentFingerDownId.has_value();
}

}

void InputGolden::AutoInit()
{
    Object& keeper = Object::Create("Input Golden");
    keeper.Add<InputGolden>();
    Scenes::KeepAcrossLoads(keeper);
}

void InputGolden::UpdateInputIfNot()
{
    Snapshot& state = State();
    if (state.lastFrameUpdateInput == Time::frameCount())
        return;
    state.lastFrameUpdateInput = Time::frameCount();
    // The down step picks the finger whose position is read next, and the deltas need both
    // positions. The up step clears the id, so it comes after the position is read and before the
    // stay step tests it.
    UpdateTouchDown();
    UpdateTouchPositionAndPrevTouchPosition();
    UpdateTouchPositionRelative();
    UpdateTouchMoveDeltaAndMoveDeltaRelative();
    UpdateTouchUp();
    UpdateTouchStay();
}

bool InputGolden::IsTouchDown()
{
    UpdateInputIfNot();
    return State().touchDown;
}

bool InputGolden::IsTouchStay()
{
    UpdateInputIfNot();
    return State().touchStay;
}

bool InputGolden::IsTouchUp()
{
    UpdateInputIfNot();
    return State().touchUp;
}

Vec2 InputGolden::GetTouchPosition()
{
    UpdateInputIfNot();
    return State().touchPosition;
}

Vec2 InputGolden::GetTouchPositionRelative()
{
    UpdateInputIfNot();
    return State().touchPositionRelative;
}

Vec2 InputGolden::GetTouchMoveDelta()
{
    UpdateInputIfNot();
    return State().touchMoveDelta;
}

Vec2 InputGolden::GetTouchMoveDeltaRelative()
{
    UpdateInputIfNot();
    return State().touchMoveDeltaRelative;
}

std::optional<Touch> InputGolden::GetTouchByFingerId(int fingerId)
{
    const Touch* touch = FindTouch(fingerId);
    return touch ? std::optional(*touch) : std::nullopt;
}

void InputGolden::AdjustMoveDeltaAndMoveDeltaRelativeByFps()
{
    const float fps = 1 / Time::deltaTime();
    if (fps < 65)
        return;
    // Changes the shared snapshot in place without refreshing it, so it belongs after the frame's
    // refresh and only once in a frame. At 120 frames a second each call halves the deltas: 60 /
    // 120 = 0.5.
    Snapshot& state = State();
    state.touchMoveDelta *= maxFps / fps;
    state.touchMoveDeltaRelative *= maxFps / fps;
}

}
