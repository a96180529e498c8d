/*
 * Drains SDL's event queue and turns what it finds into calls on Input, Screen and Application.
 * Poll collects events, measures the window and then handles the queue; Wait sleeps first and ends
 * in Poll. The left mouse button and fingers both become touches, told apart by number, and their
 * positions are scaled to the window's pixels before Screen converts them.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace bonko {
namespace {

// Fingers are numbered from one above this, so the mouse never shares a number with them.
constexpr int kMouseFinger = 0;
/// A signal does not always wake a wait for events, so a quit is noticed within this long.
constexpr int kLongestWaitMilliseconds = 250;

void HandleWindow(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        Input::FeedCancel();
        Application::SetPaused(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
               event.event == SDL_WINDOWEVENT_SHOWN) {
        Application::SetPaused(false);
    }
}

}

EventPump::EventPump(const Display& display) : display(display)
{
    // A finger and the mouse are both touches already; echoes of one as the other would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a click, where SDL would otherwise
    // swallow it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only for rumble, so a failure does not matter.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    MeasureWindow();
}

EventPump::~EventPump()
{
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::Poll()
{
    // Collecting events first lets SDL take in a resize, and measuring comes before handling
    // because touch positions are scaled by the size stored in Screen.
    SDL_PumpEvents();
    MeasureWindow();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void EventPump::Wait()
{
    // With no event to fill in, SDL leaves the one that woke it in the queue, where Poll finds it.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
    Poll();
}

void EventPump::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return Application::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouse(event);
    case SDL_MOUSEWHEEL: return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its down event; those repeats are dropped, so a press is fed once.
        if (!event.key.repeat)
            Input::FeedKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    // PlayHaptic looks a controller up by player index, which finds opened ones only. SDL also
    // sends this event for controllers that were plugged in before the start.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    default: return;
    }
}

void EventPump::HandleMouse(const SDL_Event& event) const
{
    // Motion is fed whether or not a button is down.
    if (event.type == SDL_MOUSEMOTION)
        return Input::FeedTouchMove(kMouseFinger, FromMouse(event.motion.x, event.motion.y));
    if (event.button.button == SDL_BUTTON_RIGHT)
        return Input::FeedKey(Input::kRightMouseButton, event.type == SDL_MOUSEBUTTONDOWN);
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedTouchDown : Input::FeedTouchUp;
    feed(kMouseFinger, FromMouse(event.button.x, event.button.y));
}

void EventPump::HandleFinger(const SDL_Event& event) const
{
    const auto feed = event.type == SDL_FINGERDOWN ? Input::FeedTouchDown
                      : event.type == SDL_FINGERUP ? Input::FeedTouchUp
                                                   : Input::FeedTouchMove;
    // The mask keeps 24 bits of a 64-bit id, so the sum fits an int: id 0 becomes finger 1, and
    // the highest possible number is 16777216.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
    // SDL gives finger positions as fractions of the window, so 0.5 across a window of 1080 pixels
    // is 540.
    feed(finger, Screen::FromWindow(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Screen::windowSize())));
}

void EventPump::MeasureWindow() const
{
    const Display::Size pixels = display.drawableSize();
    // Pixels rather than mouse units, so Screen::windowSize() can differ from
    // display.windowSize().
    Screen::SetWindowSize({pixels.width, pixels.height});
}

Vec2 EventPump::FromMouse(int x, int y) const
{
    const Display::Size points = display.windowSize();
    // Takes the middle of the mouse's unit and rescales it to pixels: x = 269 in a window 540
    // units and 1080 pixels wide gives 269.5 / 540 * 1080 = 539.
    return Screen::FromWindow((Vec2(x, y) + 0.5f) / Vec2(points.width, points.height) * Vec2(Screen::windowSize()));
}

}
