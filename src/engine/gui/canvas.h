#pragma once

#include "engine/gui/drawing/mesh_builder.h"
#include "engine/render/drawable.h"

#include <string>
#include <vector>

namespace bonko {

class Camera;
class RectTransform;

enum class RenderMode {
    /// Over everything, filling the screen. Its world units are screen units.
    ScreenSpaceOverlay,
    /// Filling the screen, but standing in the world in front of a camera. An overlay while it has no camera.
    ScreenSpaceCamera,
    /// Wherever its object stands, with whatever size and scale it is given. It is read from its -z side.
    WorldSpace,
};

/// Bands of drawing order, lowest first. The layer counts before the order.
enum class SortingLayer { Background = -1, Default, Foreground };

/// Draws the graphics below it, parents first and children in order, and lets them be tapped.
/// A canvas under another takes its mode from the root, and is drawn in its place unless it overrides sorting.
class Canvas final : public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera that a camera canvas stands before, or through which a world canvas is tapped (else the main one).
    Ref<Camera> worldCamera;
    /// How far a camera canvas stands from its camera.
    float planeDistance = 10;

    bool overrideSorting = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    /// Higher is drawn later and tapped first. Of equals, the one enabled last is on top.
    int sortingOrder = 0;
    /// False lets taps through all of it.
    bool receivesTaps = true;

    RectTransform& rectTransform() const;
    /// The topmost canvas above it, or itself.
    Canvas& rootCanvas();
    bool isRootCanvas() const;
    /// The mode in effect: the root's, where a camera canvas without a camera counts as an overlay.
    RenderMode effectiveMode();
    /// The camera between its world and the screen; none for an overlay.
    Ref<Camera> renderCamera();

    /// The nearest canvas on or above an object, active or not; none when there is none.
    static Ref<Canvas> Of(const Object& object);
    /// The enabled canvases that are sorted on their own, from the bottom to the top.
    static std::vector<Ref<Canvas>> InDrawingOrder();
    /// Fits every root canvas to the screen and its camera, and settles the layouts that this changes.
    static void FitAllToScreen();

    void Draw(DrawList& list) override;
    void DrawOverlay(OverlayList& list) override;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool sortsItself() const { return overrideSorting || isRootCanvas(); }
    int combinedOrder() const;
    void FitToScreen();
    void Paint();

    MeshBuilder mesh;
    /// Where the last paint hid what is behind the canvas, in world units.
    std::vector<Rect> covers;
};

}
