/*
 * Turns the baked triangles of a LineRenderer into interface triangles, and forwards point access
 * to that renderer, which holds the points. The brush takes its settings from the line's material;
 * the texture comes from the sprite, a material or nothing. Drawing without a line renderer adds
 * nothing, but the point methods need one.
 */
#include "ui/widgets/line_renderer_ui.h"

#include "engine/core/object.h"
#include "engine/gui/drawing/mesh_builder.h"
#include "engine/render/line_renderer.h"

namespace bonko::inline Vorlan::inline UI {

namespace {

// A v of 0.25 becomes 0.75, and a colour byte of 255 becomes 1.
GuiVertex ToGui(const BatchVertex& vertex)
{
    const Rgba8 bytes = vertex.color;
    // A batch counts v from the top, the interface from the bottom.
    return {Vec2(vertex.position),
            {vertex.uv.x, 1 - vertex.uv.y},
            {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f}};
}

}

Ref<LineRenderer> LineRendererUI::lineConfig() const
{
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!m_lineRenderer)
        m_lineRenderer = object().Get<LineRenderer>();
    return m_lineRenderer;
}

std::shared_ptr<Material> LineRendererUI::materialInUse() const
{
    const Ref<LineRenderer> line = lineConfig();
    return line && line->sharedMaterial ? line->sharedMaterial : material;
}

std::shared_ptr<Texture> LineRendererUI::mainTexture() const
{
    const auto source = materialInUse();
    return source && !overrideMaterialTexture ? source->texture : nullptr;
}

int LineRendererUI::positionCount() const
{
    return int(lineConfig()->positions.size());
}

void LineRendererUI::SetPositionCount(int count)
{
    // A negative count empties the line; added points start at the origin.
    lineConfig()->positions.resize(std::max(0, count), Vec3(0));
}

Vec3 LineRendererUI::GetPosition(int index) const
{
    return lineConfig()->positions.at(index);
}

void LineRendererUI::SetPosition(int index, Vec3 position)
{
    lineConfig()->positions.at(index) = position;
}

void LineRendererUI::SetPositions(std::span<const Vec3> positions)
{
    // The line does not grow: of five points given to a line of three, the last two are dropped.
    std::copy_n(positions.begin(), std::min(positionCount(), int(positions.size())), lineConfig()->positions.begin());
}

int LineRendererUI::GetPositions(std::span<Vec3> positions) const
{
    const int count = std::min(positionCount(), int(positions.size()));
    std::copy_n(lineConfig()->positions.begin(), count, positions.begin());
    return count;
}

void LineRendererUI::BuildMesh(MeshBuilder& mesh)
{
    if (!lineConfig())
        return;
    if (const auto& lineMaterial = lineConfig()->sharedMaterial) {
        // Its colour is baked into the vertices.
        MeshBuilder::Brush brush = mesh.brush();
        brush.grey = lineMaterial->grey;
        brush.additive = lineMaterial->blend == Blend::Additive;
        mesh.Begin(brush);
    }
    // With the override set but no sprite, mainTexture returns null, which leaves plain colour.
    if (overrideMaterialTexture && sprite)
        mesh.UseSprite(*sprite, 1);
    else
        mesh.UseTexture(mainTexture());

    const TriangleBatch line = lineConfig()->Bake();
    const auto corner = [&](size_t index) { return ToGui(line.vertices[line.indices[index]]); };
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty index list from
    // wrapping round.
    for (size_t i = 0; i + 2 < line.indices.size(); i += 3)
        mesh.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
}

}
