/*
 * Plays queued messages one after another through a single window that is used again for each. The
 * window's closed event fetches the next message, and `Show` starts the chain only when nothing is
 * showing.
 */
#include "ui/window/toasts/toast_single.h"

#include "ui/window/toasts/toast_singleton.h"

namespace bonko::inline Vorlan::inline ToastSystem {

Ref<ToastSingle> ToastSingle::Instance()
{
    return ToastInstance(&ToastSetting::m_toastSingle);
}

ToastSingle::Message ToastSingle::CreateMessage(bool showBG)
{
    return DefaultMessage(Instance(), showBG);
}

void ToastSingle::Show(const Message& message)
{
    const Ref<ToastSingle> toast = Instance();
    if (!toast)
        return;
    toast->m_listMessage.push_back(message);
    if (!toast->m_messageShowing)
        toast->ShowNext();
}

void ToastSingle::Show(std::string text)
{
    Message message = CreateMessage();
    message.message = std::move(text);
    Show(message);
}

void ToastSingle::OnCreate()
{
    // A duplicate is about to be destroyed, so only the accepted instance listens to its window.
    if (ClaimToastInstance(*this))
        m_windowMessage->windowEvents.onClosed.Add(this, [this](const WindowEventData&) { ShowNext(); });
}

void ToastSingle::ShowNext()
{
    // Set before presenting, so that a `Show` called from a handler of the window's events only
    // queues its message.
    m_messageShowing = !m_listMessage.empty();
    if (!m_messageShowing)
        return;
    // Off the queue first: a message of no duration closes, and brings us back here, inside `Present`.
    const Message message = std::move(m_listMessage.front());
    m_listMessage.pop_front();
    m_windowMessage->object().Require<ToastFace>().Present(message);
}

}
