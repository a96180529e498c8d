#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace bonko::inline Vorlan::inline WindowSystem {

class Window;

/// Whatever the requester of a move wants its listeners to know. Shared, never copied; usually none.
using WindowParameters = std::shared_ptr<std::map<std::string, std::any>>;

/// The payload of every window event.
struct WindowEventData {
    Ref<Window> window;
    WindowParameters parameters;

    /// The same parameters, as if raised by another window.
    static WindowEventData CloneEventData(const WindowEventData& eventData, Ref<Window> newWindow)
    {
        return {newWindow, eventData.parameters};
    }
};

using WindowEditorEvent = Event<const WindowEventData&>;

/// The four edges of a window's moves.
struct WindowEvents {
    /// The object is on; the animation has not begun.
    WindowEditorEvent onOpen;
    WindowEditorEvent onOpened;
    /// The object is still on; the animation has not begun.
    WindowEditorEvent onClose;
    /// The object is off already.
    WindowEditorEvent onClosed;
};

/// Listeners for the next time only. Each slot is emptied after its event, along with anything added during it.
struct WindowEventsOnce {
    WindowEditorEvent OnOpen;
    WindowEditorEvent OnOpened;
    WindowEditorEvent OnClose;
    WindowEditorEvent OnClosed;
};

}
