/*
 * Stacks messages, each in its own window, with the newest at the place its template gives it.
 * Adding one moves the earlier ones up, and closing one destroys it without moving the rest. The
 * list of showing messages drives both the stacking and the switching off of the canvas.
 */
#include "ui/window/toasts/toast_multiple.h"

#include <ranges>

#include "engine/gui/layout/layout.h"
#include "engine/tween/tween.h"
#include "ui/window/toasts/toast_singleton.h"

namespace bonko::inline Vorlan::inline ToastSystem {

namespace {
constexpr float kMessageGap = 20;
constexpr float kPushSeconds = 0.3f;
}

Ref<ToastMultiple> ToastMultiple::Instance()
{
    return ToastInstance(&ToastSetting::m_toastMultiple);
}

ToastMultiple::Message ToastMultiple::CreateMessage(bool showBG)
{
    return DefaultMessage(Instance(), showBG);
}

void ToastMultiple::Show(const Message& message)
{
    if (const Ref<ToastMultiple> toast = Instance())
        toast->Add(message);
}

void ToastMultiple::Show(std::string text)
{
    Message message = CreateMessage();
    message.message = std::move(text);
    Show(message);
}

void ToastMultiple::OnCreate()
{
    ClaimToastInstance(*this);
}

void ToastMultiple::Add(const Message& message)
{
    m_canvas->SetActive(true);
    const Ref<Window> window = Instantiate(m_messageModel, {.parent = m_container});
    const Ref<RectTransform> view = RectOf(window->object());
    window->windowEvents.onClosed.Add(this, [this, view](const WindowEventData&) { Remove(view); });

    // Listed before it opens, because a message of no duration closes inside that call.
    PushEarlierMessagesUp(*view);
    m_listViewMessageShowing.push_back(view);
    window->object().Require<ToastFace>().Present(message);
}

void ToastMultiple::PushEarlierMessagesUp(RectTransform& newest)
{
    // A message from this same frame has not been sized yet.
    Layout::Flush();
    // Works from the newest to the oldest: with the new one at 0 and earlier heights of 60 and
    // then 40, they go to 80 and 140.
    float y = newest.anchoredPosition().y;
    for (const Ref<RectTransform>& view : std::views::reverse(m_listViewMessageShowing)) {
        y += view->size().y + kMessageGap;
        // The targets are counted from the newest message, not from where a view is now, so a push
        // can be cut short halfway without shifting the stack.
        tween::Kill(view);
        tween::AnchoredMoveY(view, y, kPushSeconds).Unscaled();
    }
}

void ToastMultiple::Remove(Ref<RectTransform> view)
{
    std::erase(m_listViewMessageShowing, view);
    Destroy(view->object());
    if (m_listViewMessageShowing.empty())
        m_canvas->SetActive(false);
}

}
