#pragma once

#include "base/math.h"
#include "engine/core/frame.h"
#include "engine/platform/image_codec.h"
#include "engine/render/draw_stats.h"

#include <memory>

namespace bonko {

class Display;

namespace gl {
class FramePainter;
}

/// Draws the cameras and the overlays at the size of the screen's viewport. Without one, nothing touches the graphics
/// card. It must go before its display does, and a world that was shut down needs a new one.
class Renderer {
public:
    explicit Renderer(Display& display);
    ~Renderer();

    /// Draws in each frame's Draw phase and, for a visible display, shows the last frame's picture in the window, so
    /// that a picture reaches the window one frame after it was drawn.
    bool enabled = true;

    /// Draws the world as it stands, enabled or not, as each frame does: once this frame's world is handed to the
    /// rasteriser's threads, the last frame goes into a visible window, and this one is finished in the background.
    void Draw();
    /// What the last drawing cost.
    const DrawStats& stats() const { return lastStats; }

    /// These draw the world as it stands and give the screen without any bars around it.
    Bitmap Screenshot();
    void SaveScreenshot(const std::filesystem::path& pngFile);

private:
    void DrawFrame();
    void ShowLastFrame();
    /// Returns the strongest motion blur that they ask for.
    float DrawCameras(IVec2 pixels);

    Display& display;
    std::unique_ptr<gl::FramePainter> painter;
    DrawStats lastStats;
    /// Where in the window the last picture goes.
    IVec2 lastCorner{0};
    PhaseHook hook;
};

}
