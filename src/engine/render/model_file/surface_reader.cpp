/*
 * Gives a shape its look: Dress colours the vertices, sets their texture coordinates, adds an
 * outline and returns the material to draw them with. It starts from the Style that the part
 * inherits and adds the part's own gradient, texture, pattern and gloss. The order of its steps
 * matters, as mapping reads normals that a flat style clears afterwards. ReadMaterial and
 * BuiltInMaterial supply the materials that a Style can hold, from a file's list or by a fixed
 * name.
 */
#include "engine/render/model_file/surface_reader.h"

#include "base/json.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_batch.h"

namespace bonko::ModelFile {
namespace {

// The one thing that sets planks apart from tiles, which get the same lines and joints.
constexpr float kPlankStagger = 0.37f;

std::shared_ptr<Texture> ReadTexture(const Json& path)
{
    std::shared_ptr<Texture> texture = Resources::Load<Texture>(path.As<std::string>());
    if (!texture)
        path.Fail(fmt::format("there is no picture {}", path.Dump()));
    return texture;
}

Pattern ReadPattern(const Json& part, const ColorNames& colors)
{
    enum class Look { Stripes, Tiles, Planks, Checker, Dots };
    const Json entry = part["pattern"];
    entry.AllowOnly({"kind", "color", "width", "note"});
    const Look look = entry["kind"].AsOneOf<Look>({{"stripes", Look::Stripes},
                                                   {"tiles", Look::Tiles},
                                                   {"planks", Look::Planks},
                                                   {"checker", Look::Checker},
                                                   {"dots", Look::Dots}});
    const Color color = entry["color"] ? colors.Read(entry["color"]) : kInk.WithAlpha(0.12f);
    const auto width = [&](float usual) { return Clamp01(entry["width"].Or(usual)); };
    // Joints are as wide one way as the other, whatever the tiles' shape.
    const Vec2 tile = part["tileSize"].Or(Vec2(1));
    // For tiles of 2 by 1 and a width of 0.05 this gives 0.05 and 0.1 of a tile, which is 0.1 both
    // ways.
    const Vec2 joints = width(0.05f) * Vec2(1, tile.x / tile.y);

    switch (look) {
    // The second width is 0, so that lines run in one direction only.
    case Look::Stripes: return {Pattern::Kind::Lines, color, {width(0.5f), 0}};
    case Look::Tiles: return {Pattern::Kind::Lines, color, joints};
    case Look::Planks: return {Pattern::Kind::Lines, color, joints, kPlankStagger};
    case Look::Checker: return {Pattern::Kind::Checker, color, Vec2(0.5f)};
    case Look::Dots: return {Pattern::Kind::Dots, color, Vec2(width(0.3f)), 0.5f};
    }
    return {};
}

/// Projects each vertex along the axis that it faces most, so that tiles keep their size on every face.
void MapByTileSize(Geometry& geometry, Vec2 tile)
{
    const Box box = geometry.bounds();
    for (MeshVertex& vertex : geometry.vertices) {
        const Vec3 facing = glm::abs(vertex.normal);
        const Vec3 p = vertex.position - box.min;
        // Up or down has to win outright; on a tie the vertex counts as part of a side.
        const bool level = facing.y > std::max(facing.x, facing.z);
        // Measured from the box's lowest corner: a distance of 3 along x with tiles of 2 gives
        // 1.5.
        vertex.uv = (level ? Vec2(p.x, -p.z) : Vec2(facing.x > facing.z ? p.z : p.x, -p.y)) / tile;
    }
}

void Map(Geometry& geometry, const Json& part)
{
    // "tileSize" replaces the coordinates that the shape came with and goes before "tileCount",
    // which only multiplies them.
    if (part["tileSize"]) {
        MapByTileSize(geometry, ReadPositive2(part["tileSize"]));
    } else if (part["tileCount"]) {
        const Vec2 count = ReadPositive2(part["tileCount"]);
        for (MeshVertex& vertex : geometry.vertices)
            vertex.uv *= count;
    }
}

void PaintGradient(Geometry& geometry, Color from, const Json& gradient, const ColorNames& colors)
{
    gradient.AllowOnly({"to", "axis", "note"});
    const Color to = colors.Read(gradient["to"]);
    const Vec3 axis =
        !gradient["axis"]
            ? kUp
            : gradient["axis"].AsOneOf<Vec3>(
                  {{"x", kRight}, {"y", kUp}, {"z", kForward}, {"-x", -kRight}, {"-y", -kUp}, {"-z", -kForward}});
    const Box box = geometry.bounds();
    // Half the box's length along the axis. The absolute value keeps it from turning negative for
    // "-y" and its like.
    const float reach = glm::dot(box.size(), glm::abs(axis)) / 2;
    for (MeshVertex& vertex : geometry.vertices) {
        // In a box 2 tall, a vertex at mid-height gives 0 between -1 and 1, hence 0.5: half of
        // each colour.
        const float along = InverseLerp(-reach, reach, glm::dot(vertex.position - box.center(), axis));
        vertex.color = ToRgba8(Lerp(from, to, along));
    }
}

Material ShadowMaterial()
{
    Material material(Shader::Unlit, Blend::Alpha);
    material.order = kGroundOrder;
    return material;
}

}

Material ReadMaterial(const Json& entry, const ColorNames& colors)
{
    entry.AllowOnly({"name", "shader", "blend", "color", "tintStrength", "texture", "cutoff", "doubleSided", "fog",
                     "over", "note"});
    Material material;
    if (entry["shader"])
        material.shader = entry["shader"].AsOneOf<Shader>({{"cel", Shader::Cel}, {"unlit", Shader::Unlit}});
    if (entry["blend"]) {
        material.blend = entry["blend"].AsOneOf<Blend>(
            {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
    }
    if (entry["color"])
        material.color = colors.Read(entry["color"]);
    if (entry["texture"])
        material.texture = ReadTexture(entry["texture"]);
    material.tintStrength = entry["tintStrength"].Or(material.tintStrength);
    material.cutoff = entry["cutoff"].Or(material.cutoff);
    material.doubleSided = entry["doubleSided"].Or(material.doubleSided);
    material.fog = entry["fog"].Or(material.fog);
    // A coat takes neither the vertex colours of what it covers nor an outline, whatever the
    // fields above say.
    if (entry["over"]) {
        material.vertexColors = false;
        material.outline = 0;
    }
    return material;
}

// ReadStyle tries a file's declared names first, so a file may give "glass" a meaning of its own.
std::optional<Material> BuiltInMaterial(std::string_view name)
{
    if (name == "cel")
        return Material();
    if (name == "unlit")
        return Material(Shader::Unlit);
    if (name == "glass")
        return Material(Shader::Cel, Blend::Alpha);
    if (name == "glow")
        return Material(Shader::Unlit, Blend::Additive);
    return std::nullopt;
}

Material Dress(Shape& shape, const Json& part, const Style& style, const ColorNames& colors)
{
    if (shape.kind == Shape::Kind::Shadow)
        return ShadowMaterial();

    Geometry& geometry = shape.geometry;
    // A part with a picture and no colour of its own is painted white, so that an inherited colour
    // doesn't tint the picture.
    const Color color = part["texture"] && !part["color"] ? kWhite : style.color;
    if (part["gradient"])
        PaintGradient(geometry, color, part["gradient"], colors);
    else
        geometry.Paint(color);
    // Tiles are laid by the normals, so this has to come before "flat" clears them.
    Map(geometry, part);
    const bool inked = shape.kind == Shape::Kind::Solid && style.material.blend != Blend::Additive;
    if (inked && style.outline > 0)
        geometry.AddOutline(style.outline, part["outlineLift"].Or(0.0f));

    const bool gloss = part["gloss"].Or(false);
    for (MeshVertex& vertex : geometry.vertices) {
        vertex.gloss = gloss ? 255 : 0;
        vertex.normal = style.flat ? Vec3(0) : vertex.normal;
    }

    // Changed as a copy, so that AddShape can compare it with the style's material and see whether
    // the part altered it.
    Material material = style.material;
    if (part["texture"])
        material.texture = ReadTexture(part["texture"]);
    if (part["pattern"])
        material.pattern = ReadPattern(part, colors);
    return material;
}

}
