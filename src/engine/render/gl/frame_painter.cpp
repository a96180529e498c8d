#include "engine/render/gl/frame_painter.h"

#include "engine/render/material.h"
#include "engine/render/triangle_batch.h"

#include <algorithm>
#include <cmath>

namespace bonko::gl {
namespace {

constexpr int kSkyBands = 12;
/// The sine of the elevation at which the sky has reached its top or bottom colour.
constexpr float kSkyFullAt = 0.5f;

/// The sky as bands across the far plane, in clip space.
TriangleBatch SkyBands(const View& view)
{
    const Sky& sky = view.atmosphere.sky;
    const auto edgeAt = [&](int band, float x) {
        const float y = 2 * float(band) / kSkyBands - 1;
        const Vec3 ray = glm::normalize(view.list.forward() + view.list.up() * (y / view.projection[1][1]));
        const float height = sky.fixedToScreen || view.orthographic() ? y : ray.y / kSkyFullAt;
        return BatchVertex{.position = {x, y, 1},
                           .color = ToRgba8(Lerp(sky.horizon, height > 0 ? sky.top : sky.bottom, std::abs(height)))};
    };
    TriangleBatch bands;
    for (int band = 0; band < kSkyBands; ++band)
        bands.AddQuad(edgeAt(band, -1), edgeAt(band + 1, -1), edgeAt(band + 1, 1), edgeAt(band, 1));
    return bands;
}

/// How far the motion blur and the smoothing read from each pixel that shows into the world, in pixels: both have to
/// find the world beneath them whole.
constexpr int kSmearReach = 2;
constexpr int kSmoothingReach = 4;

void ClearToInk()
{
    glClearColor(kInk.r, kInk.g, kInk.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}

FramePainter::FramePainter() : meshes(uploads, stats), batches(uploads, stats), edges(stats)
{
    glDepthFunc(GL_LEQUAL);
    // Every shader writes premultiplied colour, so one blend function both covers and adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void FramePainter::Begin(IVec2 pixels, float coveredShare)
{
    stats = {};
    // A row that the cover's edge only crosses is drawn.
    coveredRows = std::max(int(std::floor(coveredShare * float(pixels.y))) - 1, 0);
    hasWorld = false;
    uploads.Sweep();
    if (frame && frame->size() == pixels)
        return;
    world.reset();
    halfWorld.reset();
    // While the window is dragged to a new size in every frame, each frame still shows the last one's picture.
    lastPicture = finished ? std::move(frame) : nullptr;
    frame = std::make_unique<Target>(Target::Kind::Flat, pixels);
}

void FramePainter::DrawView(const View& view)
{
    if (!world)
        world.emplace(Target::Kind::World, frame->size());
    world->Bind();
    SkipCovered(kSmearReach + kSmoothingReach);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const DrawQueue queue(view.list);
    // Only the first view may lay in a picture, which covers the whole world.
    const auto drawStill = [this](std::span<const DrawList::MeshItem> solids, const View& into) {
        DrawSolids(solids, into);
    };
    if (!hasWorld && still.Holds(queue.stillSolids(), view, drawStill)) {
        world->Bind();
        SkipCovered(kSmearReach + kSmoothingReach);
        still.LayIn(view, stats);
        DrawSolids(queue.movingSolids(), view);
    } else
        DrawSolids(queue.solids(), view);
    glDepthMask(GL_FALSE);
    if (!std::exchange(hasWorld, true))
        batches.Draw(SkyBands(view), Mat4(1), view.pixels);
    DrawSolids(queue.highlighted(), view);

    glEnable(GL_BLEND);
    DrawBlended(queue, view);
}

void FramePainter::DrawSolids(std::span<const DrawList::MeshItem> solids, const View& view)
{
    const auto drawOutlines = [&](bool highlights) {
        // A highlight leaves no depth, so its own mesh covers all of it but the rim.
        glDepthMask(!highlights);
        for (const DrawList::MeshItem& solid : solids)
            if ((solid.material->shader == Shader::Outline) == highlights)
                meshes.DrawOutline(solid, view);
        glDepthMask(GL_TRUE);
    };
    drawOutlines(true);
    for (const DrawList::MeshItem& solid : solids)
        meshes.DrawSurface(solid, view);
    HandOver();
    drawOutlines(false);
    HandOver();
}

void FramePainter::DrawBlended(const DrawQueue& queue, const View& view)
{
    for (const DrawQueue::Blended& next : queue.blended()) {
        Switch(GL_DEPTH_TEST, next.mesh || next.batch.placement.depthTest);
        // Glass has to hide the far side of its own outline, or it would fill with ink.
        glDepthMask(next.mesh && MeshPainter::HasOutline(*next.mesh));
        if (next.mesh) {
            meshes.DrawSurface(*next.mesh, view);
            meshes.DrawOutline(*next.mesh, view);
        } else {
            const WorldPlacement& placement = next.batch.placement;
            batches.Draw(*next.batch.batch, view.toClip * placement.toWorld, view.pixels,
                         placement.fog ? view.fogPlane() * placement.toWorld : Vec4(0));
        }
    }
}

void FramePainter::EndWorld(float motionBlur)
{
    if (!hasWorld) {
        frame->Bind();
        ClearToInk();
        return;
    }
    std::optional<EdgePainter::Smear> smear;
    if (motionBlur > 0)
        smear.emplace(EdgePainter::Smear{.picture = CopyHalfWorld(), .strength = motionBlur});
    SkipCovered(0);
    edges.Smooth(*world, *frame, smear ? &*smear : nullptr);
    glDisable(GL_SCISSOR_TEST);
    HandOver();
}

const Target& FramePainter::CopyHalfWorld()
{
    // The renderer has waited for the world to be finished before this, so the copy does not wait.
    if (!halfWorld)
        halfWorld.emplace(Target::Kind::Flat, glm::max(world->size() / 2, 1));
    copies.Copy(*world, *halfWorld);
    return *halfWorld;
}

void FramePainter::DrawOverlay(const OverlayList& overlay, Vec2 screenSize)
{
    frame->Bind();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    const Mat4 toClip = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / screenSize, 0));
    for (const OverlayList::Item& item : overlay.items())
        batches.Draw(*item.batch, toClip, frame->size());
}

void FramePainter::SkipCovered(int margin) const
{
    const int from = std::max(coveredRows - margin, 0);
    Switch(GL_SCISSOR_TEST, from > 0);
    glScissor(0, from, frame->size().x, frame->size().y - from);
}

// The software rasteriser's threads start on what has been asked for only once it is handed over, while the main
// thread goes on preparing what comes next: its vertices, and which tiles each triangle touches. Handing a frame over
// in parts lets both work at once. The parts are the surfaces, their outlines, the see-through things, the smoothing
// and the overlay. Cutting long parts shorter wakes every thread more often for less: with the last frame finished
// while this one's world is prepared, it no longer gains anything.
void FramePainter::HandOver()
{
    glFlush();
}

DrawStats FramePainter::Finish()
{
    glFlush();
    finished = true;
    lastPicture.reset();
    stats.liveTextures = TextureHandle::liveCount();
    stats.liveBuffers = BufferHandle::liveCount();
    stats.livePrograms = Program::liveCount();
    stats.compiledPrograms = ProgramSet::compiledCount();
    stats.textureMegabytes = double(uploads.textureBytes()) / (1 << 20);
    return stats;
}

void FramePainter::AwaitDrawing() const
{
    glFinish();
}

void FramePainter::Present(IVec2 corner)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The world being drawn may have kept its drawing out of the covered rows.
    glDisable(GL_SCISSOR_TEST);
    ClearToInk();
    copies.CopyToWindow(lastPicture ? *lastPicture : *frame, corner);
}

}
