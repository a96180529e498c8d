/*
 * Maps a window of any shape to a screen of fixed width: the window's height over width, held
 * between two limits, sets the screen's height and the centred viewport, with bars filling the
 * rest.
 */
#include "engine/core/screen.h"

#include "base/global.h"

namespace bonko::Screen {
namespace {

constexpr float kSquattest = 4.0f / 3;
constexpr float kTallest = 21.0f / 9;

struct State {
    Vec2 window = kDefaultWindowSize;
    Vec2 bottomLeftInset{0};
    Vec2 topRightInset{0};
};

float HeightOverWidth()
{
    const Vec2 window = Global<State>().window;
    return Clamp(window.y / window.x, kSquattest, kTallest);
}

}

Vec2 size()
{
    return {width(), height()};
}

float width()
{
    return kWidth;
}

float height()
{
    return std::round(kWidth * HeightOverWidth());
}

Rect safeArea()
{
    return {Global<State>().bottomLeftInset, size() - Global<State>().topRightInset};
}

void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight)
{
    Global<State>().bottomLeftInset = bottomLeft;
    Global<State>().topRightInset = topRight;
}

IVec2 windowSize()
{
    return Global<State>().window;
}

void SetWindowSize(IVec2 pixels)
{
    // At least one pixel each way, so that HeightOverWidth does not divide by zero.
    Global<State>().window = glm::max(pixels, IVec2(1));
}

Rect viewport()
{
    const Vec2 window = Global<State>().window;
    // A 1920 by 1080 window has its ratio of 0.5625 raised to 4:3, giving 810 by 1080 pixels with
    // 555 of bar on each side.
    const float across = std::min(window.x, window.y / HeightOverWidth());
    const Vec2 extent = glm::max(glm::round(Vec2(across, across * HeightOverWidth())), Vec2(1));
    return Rect::FromSize(glm::floor((window - extent) * 0.5f), extent);
}

float pixelsPerUnit()
{
    return viewport().width() / kWidth;
}

Vec2 FromWindow(Vec2 pixels)
{
    const Rect view = viewport();
    // Window pixels count down from the top, so y is flipped first.
    return (Vec2(pixels.x, Global<State>().window.y - pixels.y) - view.min) / view.size() * size();
}

}
