/*
 * Forwards open and close requests to originalWindow and raises that window's events again as its
 * own.
 */
#include "ui/window/window_avatar.h"

namespace bonko::inline Vorlan::inline WindowSystem {

void WindowAvatar::InitIfNot()
{
    // Subscribes once only, as a second set of listeners would raise each event twice.
    if (std::exchange(initialized, true))
        return;
    WindowEvents& events = originalWindow->windowEvents;
    Mirror(events.onOpen, &WindowAvatar::FireEvent_OnOpen);
    Mirror(events.onOpened, &WindowAvatar::FireEvent_OnOpened);
    Mirror(events.onClose, &WindowAvatar::FireEvent_OnClose);
    Mirror(events.onClosed, &WindowAvatar::FireEvent_OnClosed);
}

void WindowAvatar::Mirror(WindowEditorEvent& event, void (Window::*raise)(const WindowEventData&))
{
    event.Add(this, [this, raise](const WindowEventData& data) {
        // Copied before the event is raised, so that listeners reading this window's state find
        // the original's.
        SetWindowState(data.window->preWindowState(), data.window->windowState());
        (this->*raise)(data);
    });
}

void WindowAvatar::OpenWithOption(const OpenOption& option)
{
    // Comes before the request is passed on, or the events it raises would be missed.
    InitIfNot();
    originalWindow->OpenWithOption(option);
}

void WindowAvatar::CloseWithOption(const CloseOption& option)
{
    InitIfNot();
    originalWindow->CloseWithOption(option);
}

}
