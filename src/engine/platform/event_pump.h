#pragma once

#include "base/math.h"

union SDL_Event;

namespace bonko {

class Display;

/// Carries the window system's events to `Input`, `Screen` and `Application`.
class EventPump {
public:
    explicit EventPump(const Display& display);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Handles everything that has happened since the last call.
    void Poll();
    /// Sleeps until something happens, then polls.
    void Wait();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    void HandleFinger(const SDL_Event& event) const;
    void MeasureWindow() const;
    Vec2 FromMouse(int x, int y) const;

    const Display& display;
};

}
