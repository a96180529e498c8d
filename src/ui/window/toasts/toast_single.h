#pragma once

#include <deque>

#include "ui/window/toasts/toast.h"

namespace bonko::inline Vorlan::inline ToastSystem {

/// Shows one message at a time, and queues the rest.
class ToastSingle : public Toast {
public:
    using Message = ToastMessage;
    static constexpr std::string_view kName = "Toast Single";

    /// Has a `ToastFace` beside it, and starts inactive.
    Ref<Window> m_windowMessage;

    static Ref<ToastSingle> Instance();
    static Message CreateMessage(bool showBG = true);
    static void Show(const Message& message);
    static void Show(std::string text);

private:
    void OnCreate() override;
    void ShowNext();

    std::deque<Message> m_listMessage;
    bool m_messageShowing = false;
};

}
