#pragma once

#include "ui/window/window.h"

namespace bonko::inline Vorlan::inline WindowSystem {

/// Stands in for another window: passes its requests on and, from its first request, mirrors its state and events.
class WindowAvatar : public Window {
public:
    Ref<Window> originalWindow;

    /// Begins mirroring.
    void InitIfNot();
    using Window::SetWindowState;

    Object& GetWindowObject() override { return originalWindow->object(); }
    void OpenWithOption(const OpenOption& option) override;
    void CloseWithOption(const CloseOption& option) override;

private:
    void Mirror(WindowEditorEvent& event, void (Window::*raise)(const WindowEventData&));

    bool initialized = false;
};

}
