/*
 * Turns a bare object into a screen: a canvas sorted by layer, a safe area above the banner, and
 * windows that fade or pop. A popup is built from the outside in. Its root gets the canvas, the
 * backdrop and the window; a stage under the root carries a panel, and the panel holds the
 * viewport with the content's column. Later steps look up what earlier ones added, so their order
 * matters.
 */
#include "content/kit/screens.h"

#include "content/kit/pictures.h"
#include "content/kit/popup_viewport.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/layout/fitters.h"
#include "ui/audio/audio_asset.h"
#include "ui/widgets/safe_area.h"
#include "ui/window/window_anim_tween.h"
#include "ui/window/window_sorting_database.h"

namespace bonko::kit {

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPopupCloseSeconds = 0.25f;
/// How far the ribbon rises above the panel.
constexpr float kRibbonOverhang = 76;
/// A HUD keeps its counters along the top and two rows of buttons down each side. A panel opens below them, where
/// its ribbon and its close button cover none of them, unless it is told otherwise.
constexpr float kHudRows = 340;
// The sides also set the viewport's width: a panel 936 wide leaves 936 - 48 - 48 = 840.
constexpr Insets kPanelPadding{.left = 48, .top = 108, .right = 48, .bottom = 64};
/// The rest of the panel's padding, above and below the content and inside its viewport, so that outlines clear the
/// viewport's edges when the content scrolls.
constexpr float kContentPadding = 16;

/// Keeps taps off a popup while it moves, so that a hasty second tap cannot claim a reward twice.
class TapsWhenOpened : public Component {
public:
    Ref<Window> window;
    Ref<CanvasGroup> group;

private:
    // Copied every frame, so taps stop again as soon as the window leaves its opened state,
    // without listening to its events.
    void OnLateUpdate() override { group->blocksRaycasts = window->IsOpened(); }
};

template <class Anim>
Window& AddWindow(Object& object)
{
    object.Add<CanvasGroup>().alpha = 0;
    auto& anim = object.Add<Anim>();
    anim.ResetToOwnParts();

    auto& window = object.Add<Window>();
    window.windowAnim = anim;
    // The first close fires no event, so a popup does not play its closing sound when the scene
    // starts.
    window.firstAction = {.actionType = FirstAction::ActionType::CloseImmediate, .fireEvent = false};
    return window;
}

Window& SortedIn(Layer layer, Window& window)
{
    // The enum's value is used as the database's layer id, so the order of `Layer` has to match
    // those ids.
    window.sortingConfig = {.useWindowSorting = true, .windowSortingLayerId = static_cast<int>(layer)};
    return window;
}

void PlayOn(WindowEditorEvent& event, std::string_view sound)
{
    // The sound is loaded here, while the screen is built, and the listener keeps it.
    event.Add(Owner::Nobody(), [sfx = LoadSound(sound)](const WindowEventData&) { Play(sfx); });
}

/// Gives the part that scales.
View<> BuildPopupWindow(Object& root, Layer layer)
{
    Backdrop(FullScreen(root, layer));
    const auto stage = Box(root, "Content").Fill();

    Window& window = SortedIn(layer, AddWindow<WindowAnimTweenPingPong>(root));
    window.closeDuration = kPopupCloseSeconds;
    PlayOn(window.windowEvents.onOpen, "sounds/ui/open");
    PlayOn(window.windowEvents.onClose, "sounds/ui/close");

    auto& gate = root.Add<TapsWhenOpened>();
    gate.window = window;
    // A group of its own, apart from the one on the root, so the gate covers the stage but not the
    // backdrop beside it.
    gate.group = stage.object().Add<CanvasGroup>();
    gate.group->blocksRaycasts = false;
    return stage;
}

View<Image> BuildPopupPanel(Object& stage, const PopupOptions& options)
{
    // Even without a HUD to clear, 76 stays free at the top, or the ribbon would stick out of the
    // safe area.
    const auto room = Box(SafeContent(stage), "room").Fill({.top = options.belowHud ? kHudRows : kRibbonOverhang});
    const auto panel = Panel(room, "panel").Size(options.width, 0);
    panel.object().Add<ColumnLayout>().padding = kPanelPadding;
    // Added after `Size`, which switches off the fitting of a fitter that is already there.
    panel.object().Add<ContentSizeFitter>();
    return panel.ShrinkToFit(kMargin);
}

/// Gives the viewport, and the column that the content goes in.
std::pair<Ref<PopupViewport>, View<ColumnLayout>> BuildPopupViewport(const View<Image>& panel, Window& window,
                                                                     bool scrolls)
{
    const Insets& padding = panel.object().Require<ColumnLayout>().padding;
    const auto box = Box(panel, "viewport").Size(RectOf(panel).size().x - padding.left - padding.right, 0);
    box.object().Add<TapArea>();
    auto& viewport = box.object().Add<PopupViewport>();
    viewport.mask = box.object().Add<Mask>();
    viewport.mask->SetEnabled(false);
    viewport.scroll = box.object().Add<ScrollView>();
    viewport.scroll->vertical = false;
    viewport.room = RectOf(*panel.object().parent());
    // The same total, 56, that `ShrinkToFit(kMargin)` gives the panel's scaler. Change the two
    // together.
    viewport.margin = 2 * kMargin;
    // The panel's height that the viewport cannot have: 108 + 64 = 172.
    viewport.padding = padding.top + padding.bottom;
    viewport.scrolls = scrolls;

    const auto scroller = Column(box, "scroller").At(Top);
    scroller->padding = {.top = kContentPadding, .bottom = kContentPadding};
    viewport.scroll->content = scroller;
    viewport.rules = EdgeRules(box).Hidden();
    // The listener holds a bare reference, so the viewport itself is named as its owner.
    window.windowEvents.onOpen.Add(viewport, [&viewport](const WindowEventData&) { viewport.Rewind(); });
    return {viewport, Column(scroller, "content")};
}

}

View<> FullScreen(Object& root, Layer layer)
{
    auto& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    if (const auto database = WindowSortingDatabase::Instance())
        canvas.sortingOrder = database->GetStartOrderInLayer(static_cast<int>(layer));
    const View<> screen = RectOf(root);
    // A root canvas keeps its own rectangle; a nested one is stretched over its parent.
    return canvas.isRootCanvas() ? screen : screen.Fill();
}

View<> SafeContent(Object& parent)
{
    // The banner's strip is measured inside the safe area, so it adds to whatever the device
    // already hides at the bottom.
    Object& safeArea = Box(parent, "safeArea").Fill();
    safeArea.Add<SafeArea>();
    return AboveBanner(safeArea, "aboveBanner");
}

View<> AboveBanner(Object& safeArea, std::string name)
{
    return Box(safeArea, std::move(name)).Fill({.bottom = kBannerHeight});
}

View<> Hud(Object& root, Layer layer)
{
    return SafeContent(FullScreen(root, layer));
}

Window& Fading(Object& object)
{
    Window& window = AddWindow<WindowAnimTweenFade>(object);
    window.openDuration = window.closeDuration = kFadeSeconds;
    return window;
}

Window& FadingScreen(Object& root, Layer layer)
{
    return SortedIn(layer, Fading(FullScreen(root, layer)));
}

PopupParts Popup(Object& root, std::string_view title, const PopupOptions& options)
{
    const auto panel = BuildPopupPanel(BuildPopupWindow(root, options.layer), options);
    // The builder hands back only the stage, so the window is fetched from the root, where it was
    // just added.
    const Ref<Window> window = root.Get<Window>();
    const auto [viewport, content] = BuildPopupViewport(panel, *window, options.scrolls);
    PopupParts popup{window, panel, content, viewport};
    // Floating keeps the ribbon out of the panel's column. A negative inset runs outwards, so it
    // rises 76 above the panel's top edge.
    popup.title = Ribbon(panel, "title", title).Floating().At(Top, {0, -kRibbonOverhang}).label();

    // With `None`, `buttonClose` stays empty, so callers must check it. Otherwise the button
    // sticks out 20 to the right and 42 above the panel.
    if (options.closeButton != CloseButton::None)
        popup.buttonClose = RoundButton(panel, "buttonClose", "close", Tone::Coral).Floating().At(TopRight, {-20, -42});
    if (options.closeButton == CloseButton::Closes)
        popup.buttonClose->onClick.Add(popup.window, [window = popup.window] { window->Close(); });
    return popup;
}

}
