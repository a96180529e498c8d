#pragma once

#include <vector>

#include "ui/window/toasts/toast.h"

namespace bonko {
class RectTransform;
}

namespace bonko::inline Vorlan::inline ToastSystem {

/// Shows every message at once, pushing the earlier ones up: `ToastMultiple::Show("Not enough coins")`.
class ToastMultiple : public Toast {
public:
    using Message = ToastMessage;
    static constexpr std::string_view kName = "Toast Multiple";

    /// On only while a message shows.
    Ref<Object> m_canvas;
    Ref<Object> m_container;
    /// Has a `ToastFace` at its root, and starts inactive.
    Prefab<Window> m_messageModel;

    static Ref<ToastMultiple> Instance();
    static Message CreateMessage(bool showBG = true);
    static void Show(const Message& message);
    static void Show(std::string text);

private:
    void OnCreate() override;
    void Add(const Message& message);
    void PushEarlierMessagesUp(RectTransform& newest);
    void Remove(Ref<RectTransform> view);

    /// Oldest first.
    std::vector<Ref<RectTransform>> m_listViewMessageShowing;
};

}
