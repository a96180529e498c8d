/*
 * Base for the window tests: MakeWindow builds a window with a canvas, a "Content" child and the
 * chosen animation, and its four regular events add their words to one string. Tests compare that
 * string to check both which events came and in what order.
 */
#pragma once

#include "engine/core/prefab.h"
#include "engine/gui/canvas_group.h"
#include "reactive/vorlan_rx.h"
#include "support/gui_test.h"
#include "ui/window/window.h"
#include "ui/window/window_anim_tween.h"

namespace bonko {

/// Builds windows whose events are written to `heard`.
class WindowFixture : public GuiTest {
protected:
    WindowFixture() { VorlanRx::AutoInitialize(); }

    /// It starts inactive unless `edit` says otherwise.
    template <class Anim = WindowAnimTweenPingPong>
    Window& MakeWindow(const std::function<void(Window&)>& edit = {}, Ref<Object> parent = nullptr)
    {
        const auto build = [&](Object& root) {
            root.SetActive(false);
            root.Add<Canvas>().overrideSorting = true;
            root.Add<CanvasGroup>();
            AddRect(root, "Content");
            auto& window = root.Add<Window>();
            auto& anim = root.Add<Anim>();
            anim.ResetToOwnParts();
            window.windowAnim = anim;
            // Listening comes before `edit`, so a window that opens as soon as `edit` activates it
            // is heard too.
            Listen(window);
            if (edit)
                edit(window);
        };
        return BuildObject("window", parent, build).template Require<Window>();
    }

    void Listen(Window& window)
    {
        window.windowEvents.onOpen.Add(window, Note("open"));
        window.windowEvents.onOpened.Add(window, Note("opened"));
        window.windowEvents.onClose.Add(window, Note("close"));
        window.windowEvents.onClosed.Add(window, Note("closed"));
    }

    WindowEditorEvent::Callback Note(std::string word)
    {
        // The word is copied because the callback outlives this call. Words are parted by one
        // space, as in "open opened".
        return [this, word](const WindowEventData&) { heard += (heard.empty() ? "" : " ") + word; };
    }

    // Empties the record, so the next comparison sees only later events.
    std::string TakeHeard() { return std::exchange(heard, ""); }

    std::string heard;
};

}
