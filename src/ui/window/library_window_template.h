#pragma once

#include "engine/core/prefab.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline WindowSystem {

class Window;

/// Empty windows to start a new one from, for each kind of animation and each layout.
struct LibraryWindowTemplate {
    struct Layouts {
        /// With a canvas of their own and a dimmed backdrop.
        Prefab<Window> canvasOverlayPortrait, canvasOverlayLandscape;
        /// For placing on an existing canvas, with and without the backdrop.
        Prefab<Window> overlay, nonOverlay;
    };

    Layouts animator;
    Layouts tween;

    /// None when there is no such asset.
    static std::shared_ptr<LibraryWindowTemplate> Instance() { return LoadFrameworkSetting<LibraryWindowTemplate>(); }
};

}
