/*
 * Registers a LibraryWindowTemplate made of empty windows. Two sets are built, one with an
 * Animator-driven animation and one with tweens, and each set has the same four layouts. Blank
 * turns an animation builder and a Shape into a window prefab, so the sets differ only in the
 * function passed in.
 */
#include "content/ui/blank_windows.h"

#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/gui/canvas_group.h"
#include "ui/window/library_window_template.h"
#include "ui/window/window_anim_animator.h"
#include "ui/window/window_anim_tween.h"

namespace bonko {

namespace {

using AnimBuilder = WindowAnim& (*)(Object& root);

// The defaults describe the plainest window: no canvas, no backdrop and a tall panel.
struct Shape {
    bool ownCanvas = false;
    bool backdrop = false;
    Vec2 panelSize{900, 1100};
};

// Looks up "Content" by name, so the panel must already exist under the root; Blank creates it
// before calling this.
WindowAnim& AddAnimatorAnim(Object& root)
{
    auto& anim = root.Add<WindowAnimAnimator>();
    anim.animator = root.Descendant("Content").Add<Animator>("animations/window");
    return anim;
}

WindowAnim& AddTweenAnim(Object& root)
{
    root.Add<CanvasGroup>();
    auto& anim = root.Add<WindowAnimTweenPingPong>();
    anim.ResetToOwnParts();
    return anim;
}

Prefab<Window> Blank(AnimBuilder addAnim, Shape shape)
{
    // Captures by copy, since the prefab may be built long after Blank has returned.
    const auto build = [=](Object& root) {
        RectOf(root).Stretch();
        if (shape.ownCanvas)
            kit::FullScreen(root, kit::Layer::Popup);
        if (shape.backdrop)
            kit::Backdrop(root);
        kit::Panel(root, "Content").Size(shape.panelSize.x, shape.panelSize.y);

        auto& window = root.Add<Window>();
        window.windowAnim = addAnim(root);
        window.sortingConfig = {shape.ownCanvas, static_cast<int>(kit::Layer::Popup)};
    };
    return {"window", build};
}

// The layouts without a panelSize use the 900 by 1100 default; only the landscape one is wider
// than it is tall.
LibraryWindowTemplate::Layouts EveryLayout(AnimBuilder addAnim)
{
    return {.canvasOverlayPortrait = Blank(addAnim, {.ownCanvas = true, .backdrop = true}),
            .canvasOverlayLandscape = Blank(addAnim, {.ownCanvas = true, .backdrop = true, .panelSize = {1000, 640}}),
            .overlay = Blank(addAnim, {.backdrop = true}),
            .nonOverlay = Blank(addAnim, {})};
}

}

void RegisterBlankWindows()
{
    Resources::Register<LibraryWindowTemplate>("Vorlan/Library Window Template", [] {
        return std::make_shared<LibraryWindowTemplate>(EveryLayout(AddAnimatorAnim), EveryLayout(AddTweenAnim));
    });
}

}
