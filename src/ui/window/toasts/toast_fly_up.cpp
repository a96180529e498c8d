/*
 * Gives each message a window of its own and lets it rise from a given point until it has closed.
 * The static calls go through the single instance, and do nothing or fall back to plain values
 * when there is none. A count of the living messages decides when the canvas can be switched off.
 */
#include "ui/window/toasts/toast_fly_up.h"

#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/tween/tween.h"
#include "ui/window/toasts/toast_singleton.h"

namespace bonko::inline Vorlan::inline ToastSystem {

Ref<ToastFlyUp> ToastFlyUp::Instance()
{
    return ToastInstance(&ToastSetting::m_toastFlyUp);
}

ToastFlyUp::Message ToastFlyUp::CreateMessage(bool showBG)
{
    return {DefaultMessage(Instance(), showBG)};
}

ToastFlyUp::Message ToastFlyUp::CreateMessage(const Object& target, bool showBG)
{
    return {DefaultMessage(Instance(), showBG), TransformCanvasPoint(target)};
}

void ToastFlyUp::Show(const Message& message)
{
    if (const Ref<ToastFlyUp> toast = Instance())
        toast->Add(message);
}

void ToastFlyUp::Show(std::string text, const Object& target)
{
    Message message = CreateMessage(target);
    message.message = std::move(text);
    Show(message);
}

Vec3 ToastFlyUp::TransformCanvasPoint(const RectTransform& fromCanvas, const RectTransform& toCanvas, Vec3 worldPoint)
{
    // The offset from one centre is reused from the other: with centres (960, 540) and (640, 360),
    // the point (1000, 600) is off by (40, 60) and lands on (680, 420).
    const Vec3 fromCentre = fromCanvas.object().InverseTransformPoint(worldPoint) - Vec3(fromCanvas.rect().center(), 0);
    return toCanvas.object().TransformPoint(fromCentre + Vec3(toCanvas.rect().center(), 0));
}

Vec3 ToastFlyUp::TransformCanvasPoint(const Object& target)
{
    const Ref<ToastFlyUp> toast = Instance();
    if (!toast)
        return target.position();
    toast->m_canvas->object().SetActive(true);
    // The target has to lie below a canvas, though that may be inactive.
    const Ref<Canvas> from = target.GetInParent<Canvas>(Search::IncludeInactive);
    return TransformCanvasPoint(from->rectTransform(), *toast->m_canvas, target.position());
}

void ToastFlyUp::OnCreate()
{
    ClaimToastInstance(*this);
}

void ToastFlyUp::Add(const Message& message)
{
    m_canvas->object().SetActive(true);
    const Ref<Window> window = Instantiate(m_messageModel, {.parent = m_container});
    RectTransform& view = RectOf(window->object());
    view.SetAnchors(Vec2(0), Vec2(0));
    // Set after the anchors, so that the message ends up at this point whatever changing them did
    // to its place.
    view.object().SetPosition(message.position);
    window->windowEvents.onClosed.Add(this, [this](const WindowEventData& data) { Remove(data.window->object()); });

    // Counted before it is presented, because a message without duration or closing animation is
    // removed inside that call.
    ++showingCount;
    window->object().Require<ToastFace>().Present(message);
    // It keeps rising while it fades out.
    const float seconds = message.duration + window->closeDuration;
    tween::AnchoredMoveY(view, view.anchoredPosition().y + m_flyDistance, seconds).SetEase(Ease::Linear).Unscaled();
}

void ToastFlyUp::Remove(Object& view)
{
    Destroy(view);
    if (--showingCount == 0)
        m_canvas->object().SetActive(false);
}

}
