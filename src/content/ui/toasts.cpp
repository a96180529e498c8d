/*
 * Builds and registers the default prefab of each of three kinds of toast. BuildToast adds the
 * parts they share, a component with default colours and a canvas with a container, and
 * BuildMessage makes the bubble with its text, animation and sound. ToastMultiple and ToastFlyUp
 * receive the message as a template to copy, while ToastSingle gets one message built in place.
 */
#include "content/ui/toasts.h"

#include "content/kit/kit.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/layout/fitters.h"
#include "ui/audio/audio_asset.h"
#include "ui/window/toasts/toast_fly_up.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/toasts/toast_single.h"
#include "ui/window/window_anim_tween.h"

namespace bonko {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kWidestText = 860;
/// Above the row of buttons that most screens have at the bottom.
constexpr float kHeightAboveBanner = 400;

/// Hugs a short message, and wraps a long one.
class WrappingWidth : public LayoutElement {
    // Only the width is capped: a label that wants 1200 gets 860, and one that wants 300 keeps
    // 300. The height passes through unchanged, and a label without a preference counts as 0.
    std::optional<float> PreferredSize(Axis2D axis) const override
    {
        const float wanted = object().Require<Label>().PreferredSize(axis).value_or(0);
        return axis == kHorizontal ? std::min(wanted, kWidestText) : wanted;
    }
};

// Makes `root` itself the bubble: background, layout, animation and window all sit on one object,
// and the label is its child.
void BuildMessage(Object& root)
{
    auto& face = root.Add<ToastFace>();
    face.m_background = root.Add<Image>();
    face.m_background->sprite = kit::LoadSprite("kit/toast");
    auto& line = root.Add<RowLayout>();
    line.padding = {.left = 52, .top = 28, .right = 52, .bottom = 30};
    // The row takes its size from what the label prefers, which is where WrappingWidth comes in.
    line.childWidth = line.childHeight = ChildSize::Preferred;
    root.Add<ContentSizeFitter>().fitWidth = true;
    kit::View<>(RectOf(root)).At(kit::Bottom, {0, kHeightAboveBanner});
    // The stack counts on each message hanging from its top edge.
    RectOf(root).SetPivot({0.5f, 1});

    face.m_textMessage = kit::Paragraph(root, "label", "", kWidestText, 46);
    face.m_textMessage->object().Add<WrappingWidth>();

    auto& anim = root.Add<WindowAnimTweenFadeAndScaleMirror>();
    anim.canvasGroup = root.Add<CanvasGroup>();
    // The animation scales the whole bubble, from 0.7 of its size when it opens, while the canvas
    // group fades it.
    anim.content = RectOf(root);
    anim.minScale = 0.7f;

    auto& window = root.Add<Window>();
    window.windowAnim = anim;
    window.openDuration = window.closeDuration = kFadeSeconds;
    window.windowEvents.onOpen.Add(window, [](const WindowEventData&) { Play(LoadSound("sounds/ui/toast")); });
    // Left inactive, so a freshly built message is not on screen until something activates it.
    root.SetActive(false);
}

/// Gives the toast, and the container on its canvas.
template <class Kind>
std::pair<Kind&, kit::View<>> BuildToast(Object& root)
{
    auto& toast = root.Add<Kind>();
    toast.m_defaultTextColor = kit::ColorOf(kit::Tone::Cream);
    toast.m_defaultBGColor = kWhite;

    Object& canvas = root.AddChild("canvas");
    const auto container = kit::Hud(canvas, kit::Layer::Toast);
    // Taps go through to the screen beneath, so a toast does not block the buttons it covers.
    canvas.Require<Canvas>().receivesTaps = false;
    return {toast, container};
}

void BuildToastMultiple(Object& root)
{
    const auto [toast, container] = BuildToast<ToastMultiple>(root);
    toast.m_canvas = root.Descendant("canvas");
    toast.m_container = container;
    toast.m_messageModel = Prefab<Window>("toast", BuildMessage);
}

// Reuses BuildMessage directly on a child of the container, so there is one window for all
// messages of this kind.
void BuildToastSingle(Object& root)
{
    const auto [toast, container] = BuildToast<ToastSingle>(root);
    Object& message = kit::Box(container, "toast");
    BuildMessage(message);
    toast.m_windowMessage = message.Get<Window>();
}

void BuildToastFlyUp(Object& root)
{
    const auto [toast, container] = BuildToast<ToastFlyUp>(root);
    toast.m_canvas = RectOf(root.Descendant("canvas"));
    toast.m_container = container;
    // BuildMessage puts the pivot at the top edge, so the change to the bottom edge has to come
    // after it.
    toast.m_messageModel = Prefab<Window>("toast", [](Object& message) {
        BuildMessage(message);
        // It stands on its target instead of covering it.
        RectOf(message).SetPivot({0.5f, 0});
    });
}

// The path must be made of the toast's folder and its kName.
void RegisterDefault(std::string_view name, PrefabBuilder build)
{
    RegisterPrefab(fmt::format("{}/{}", ToastSetting::kDefaultFolder, name), std::move(build));
}

}

void RegisterToasts()
{
    RegisterDefault(ToastMultiple::kName, BuildToastMultiple);
    RegisterDefault(ToastSingle::kName, BuildToastSingle);
    RegisterDefault(ToastFlyUp::kName, BuildToastFlyUp);
}

}
