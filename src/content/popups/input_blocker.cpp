/*
 * Registers a window whose stretched, invisible tap area covers the screen on the input blocker
 * layer.
 */
#include "content/popups/input_blocker.h"

#include "content/kit/kit.h"
#include "engine/gui/graphic.h"
#include "game/popups/popup_overlay_all.h"
#include "ui/window/window_manager.h"

namespace bonko {

void RegisterInputBlocker()
{
    WindowManager::RegisterWindowPrefab(PopupOverlayAll::kWindowName, [](Object& root) {
        Window& window = kit::FadingScreen(root, kit::Layer::InputBlocker);
        // Without a fade, the blocking starts and ends at once.
        window.openDuration = window.closeDuration = 0;
        root.AddChild("blocker").Add<TapArea>().rectTransform().Stretch();
        root.Add<PopupOverlayAll>();
    });
}

}
