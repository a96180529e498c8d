#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/gl/batch_painter.h"
#include "engine/render/gl/copy_painter.h"
#include "engine/render/gl/edge_painter.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/still_layer.h"
#include "engine/render/gl/target.h"
#include "engine/render/gl/uploads.h"

#include <memory>

namespace bonko::gl {

/// Turns draw lists into pixels. A frame is Begin, DrawView for each camera, EndWorld, DrawOverlay and Finish. Until
/// its EndWorld, the picture of the last finished frame stays whole, so that it can be put into the window while the
/// rasteriser's threads draw this frame's world.
class FramePainter {
public:
    FramePainter();

    /// The world is left out of the band along the bottom, `coveredShare` of the height, that the overlay will paint
    /// opaquely.
    void Begin(IVec2 pixels, float coveredShare = 0);
    /// The first view of a frame also draws the sky.
    void DrawView(const View& view);
    /// `motionBlur` 0 is none, else the share of its way to the middle over which a corner is smeared. It reads the
    /// world, and so waits for the world's last pixel.
    void EndWorld(float motionBlur);
    void DrawOverlay(const OverlayList& overlay, Vec2 screenSize);
    /// Hands the rest of the frame to the rasteriser's threads, without waiting for them.
    DrawStats Finish();
    /// Waits for the last pixel of everything asked for.
    void AwaitDrawing() const;

    /// The picture of a finished frame is at hand: none is before the first frame.
    bool holdsPicture() const { return finished; }
    /// Puts the last finished frame into the window at `corner`, with bars around it.
    void Present(IVec2 corner);
    Bitmap Read() const { return frame->Read(); }

private:
    void DrawSolids(std::span<const DrawList::MeshItem> solids, const View& view);
    void DrawBlended(const DrawQueue& queue, const View& view);
    /// The world at half its size, for the motion blur to smear.
    const Target& CopyHalfWorld();
    /// Lets the rasteriser's threads start on what has been drawn.
    void HandOver();
    /// Keeps what is drawn next out of the covered rows, but for the `margin` just below the picture that shows.
    void SkipCovered(int margin) const;

    DrawStats stats;
    Uploads uploads;
    MeshPainter meshes;
    BatchPainter batches;
    EdgePainter edges;
    CopyPainter copies;
    std::unique_ptr<Target> frame;
    /// The last finished picture, while a frame of another size is being drawn.
    std::unique_ptr<Target> lastPicture;
    /// Made when first needed.
    std::optional<Target> world;
    /// The world at half its size, for the motion blur: softer and cheaper to read. Made when first needed.
    std::optional<Target> halfWorld;
    /// The picture of what stands still, kept while nothing in it changes.
    StillLayer still;
    bool hasWorld = false;
    bool finished = false;
    /// The rows along the bottom that the overlay will paint over.
    int coveredRows = 0;
};

}
