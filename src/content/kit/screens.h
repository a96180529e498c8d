#pragma once

#include "content/kit/buttons.h"
#include "content/kit/layouts.h"
#include "content/kit/popup_viewport.h"
#include "ui/window/window.h"

// These turn an object of a scene or a prefab's root into a whole screen. Use them while it is being built.
namespace bonko::kit {

/// The bands of drawing order, from the bottom up: the ids of the `WindowSortingDatabase`.
enum class Layer { Hud, Bar, Popup, InputBlocker, Transition, Consent, Toast, ShowingAds, AdScreen };

/// A canvas over the whole screen.
View<> FullScreen(Object& root, Layer layer = Layer::Hud);
/// The part of a full-screen parent that neither a notch nor the banner hides.
View<> SafeContent(Object& parent);
/// A part of a HUD that fills its safe area above the banner.
View<> AboveBanner(Object& safeArea, std::string name);
/// Both of those: gives the rectangle to place things in.
View<> Hud(Object& root, Layer layer = Layer::Hud);

/// Makes part of a canvas a window that fades. Like all the kit's windows it starts unseen, and closes itself
/// silently unless it is opened within a frame.
Window& Fading(Object& object);
/// A full screen that fades, and comes to the top of its layer as it opens.
Window& FadingScreen(Object& root, Layer layer);

enum class CloseButton {
    Closes,
    /// The popup's own component listens to it.
    Unwired,
    None,
};

struct PopupOptions {
    CloseButton closeButton = CloseButton::Closes;
    Layer layer = Layer::Popup;
    float width = 936;
    /// Keeps the ribbon and the close button off the HUD's counters and corner buttons, at the cost of height.
    bool belowHud = true;
    /// Whether content too tall for the screen scrolls once the panel has shrunk to `kLeastPopupScale`, as a list of
    /// items should. Otherwise the panel shrinks as a whole, as one message and its button should.
    bool scrolls = true;
};

struct PopupParts {
    Ref<Window> window;
    View<Image> panel;
    /// The panel is as tall as this needs, and shrinks as a whole on a screen that is too short, to no less than
    /// `kLeastPopupScale`; past that this scrolls.
    View<ColumnLayout> content;
    /// What holds the content.
    Ref<PopupViewport> viewport;
    Ref<Label> title;
    Ref<bonko::Button> buttonClose;
};

/// A cream panel with a ribbon that pops up over a dimmed screen. It takes taps only while it is fully open.
PopupParts Popup(Object& root, std::string_view title, const PopupOptions& options = {});

}
