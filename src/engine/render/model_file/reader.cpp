/*
 * Walks a model file's tree of parts and gathers everything into one Assembly, which is then
 * finished into a Model. Each part goes through AddWithMirror, AddCopies and AddPart, which adds
 * its shape, then the model it refers to, then its children, and so comes back to AddWithMirror.
 * What parts inherit travels down in a Context that is copied on the way, so siblings don't affect
 * each other, while the Assembly is shared by the whole walk, referred files included. A file's
 * colours and materials have to be read before its parts, which look them up by name.
 */
#include "engine/render/model_file/reader.h"

#include "base/text.h"
#include "engine/core/resources.h"
#include "engine/render/model_file/assembly.h"
#include "engine/render/model_file/surface_reader.h"

namespace bonko::ModelFile {
namespace {

/// References nested deeper than this can only be going round in a circle.
constexpr int kDeepestReference = 12;
constexpr int kMostCopies = 2000;

/// A model file as text, parsed once however often it is referred to.
struct Source {
    static constexpr std::string_view kExtension = Model::kExtension;
    static std::shared_ptr<Source> Load(const AssetFile& file) { return std::make_shared<Source>(file.ReadJson()); }

    Json json;
};

/// Everything that a part gets from above.
struct Context {
    // Borrowed from AddFile's parameter or AddLonePart's caller, so a Context must not outlive
    // that call.
    const ColorNames* colors = nullptr;
    Style style;
    Mat4 toModel{1};
    /// -1 on each axis that `toModel` mirrors.
    Vec3 flips{1};
    /// The nearest named part.
    int part = -1;
    /// What tells this copy's names from the other copies'.
    bool mirrorNames = false;
    /// Named parts rest unturned and unscaled: what would turn them stays in the vertices.
    bool upright = false;
    /// Multiplies every detail below, even one that a part sets for itself.
    float detailScale = 1;
    std::string nameSuffix;
    int referenceDepth = 0;
};

Mat4 Scaling(Vec3 scale)
{
    return ComposeMatrix({}, kNoRotation, scale);
}

// Scale must be above 0, so only "mirror" can flip an axis and Context::flips misses nothing.
Mat4 ReadMatrix(const Json& entry)
{
    const Vec3 scale = entry["scale"] ? ReadPositive3(entry["scale"]) : Vec3(1);
    return ComposeMatrix(entry["position"].Or(Vec3(0)), Euler(entry["rotation"].Or(Vec3(0))), scale);
}

std::string MirroredName(std::string name)
{
    using Swap = std::pair<std::string_view, std::string_view>;
    // The first pair found decides, and returning at once keeps a later pair from swapping the
    // name back: "LeftArm" becomes "RightArm".
    for (const auto& [from, to] : {Swap{"Left", "Right"}, {"Right", "Left"}, {"left", "right"}, {"right", "left"}}) {
        if (name.find(from) != std::string::npos)
            return ReplaceAll(name, from, to);
    }
    // With no side word in it, "HandL" becomes "HandR" and "Horn" becomes "HornMirror".
    if (!name.ends_with('L') && !name.ends_with('R'))
        return name + "Mirror";
    name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

std::string NameIn(const Context& context, const Json& name)
{
    const auto written = name.As<std::string>();
    // The suffix goes on after the mirroring, which looks at the last letter: "HandL" becomes
    // "HandR_0".
    return (context.mirrorNames ? MirroredName(written) : written) + context.nameSuffix;
}

/// Where each copy of a part stands in its parent's space, before the part's own position.
std::vector<Mat4> ReadCopies(const Json& repeat)
{
    repeat.AllowOnly({"count", "position", "rotation", "scale", "at", "colors", "note"});
    std::vector<Mat4> copies;
    for (const Vec3 offset : repeat["at"].AsList<Vec3>())
        copies.push_back(ComposeMatrix(offset, kNoRotation, Vec3(1)));
    if (repeat["at"])
        return copies;

    const int count = repeat["count"].As<int>();
    if (count < 1 || count > kMostCopies)
        repeat["count"].Fail(fmt::format("must be from 1 to {}", kMostCopies));
    const Mat4 step = ReadMatrix(repeat);
    // The first copy stays at the start and each next one is a step on from the last: a count of 3
    // with "position" [2, 0, 0] gives x at 0, 2 and 4.
    for (copies.emplace_back(1); std::ssize(copies) < count;)
        copies.push_back(step * copies.back());
    return copies;
}

class Reader {
public:
    // `colors` is a copy that lives until the walk below ends, so the names defined here don't
    // reach the file that refers to this one.
    void AddFile(const Json& file, ColorNames colors, Context context)
    {
        file.AllowOnly({"colors", "materials", "upright", "detailScale", "smallCopy", "parts", "note"});
        colors.Define(file["colors"]);
        context.upright = context.upright || file["upright"].Or(false);
        context.detailScale *= file["detailScale"] ? ReadPositive(file["detailScale"]) : 1;
        for (const Json& entry : file["materials"].Items())
            assembly.Declare(entry["name"].As<std::string>(), ReadMaterial(entry, colors), entry["over"]);
        context.colors = &colors;
        AddChildren(file, context);
    }

    void AddLonePart(const Json& part, const ColorNames& colors) { AddWithMirror(part, {.colors = &colors}); }

    Assembly assembly;

private:
    void AddChildren(const Json& parent, const Context& context)
    {
        for (const Json& part : parent["parts"].Items())
            AddWithMirror(part, context);
    }

    void AddWithMirror(const Json& part, Context context)
    {
        part.AllowOnly({"name",    "position", "rotation",  "scale",       "center",      "hidden",    "parts",
                        "model",   "recolor",  "mirror",    "repeat",      "bend",        "shape",     "radius",
                        "arc",     "height",   "size",      "round",       "top",         "thickness", "points",
                        "smooth",  "depth",    "bevel",     "closed",      "opacity",     "square",    "color",
                        "outline", "detail",   "flat",      "material",    "gloss",       "gradient",  "pattern",
                        "texture", "tileSize", "tileCount", "outlineLift", "detailScale", "note"});
        ReadStyle(part, context);
        AddCopies(part, context);
        if (!part["mirror"])
            return;
        const Vec3 flip = part["mirror"].AsOneOf<Vec3>({{"x", {-1, 1, 1}}, {"y", {1, -1, 1}}, {"z", {1, 1, -1}}});
        // The flip goes in before the repeat and the part's own position, so it works about the
        // parent's origin: a part at x = 2 gets a twin at x = -2.
        context.toModel *= Scaling(flip);
        context.flips *= flip;
        context.mirrorNames = !context.mirrorNames;
        AddCopies(part, context);
    }

    void ReadStyle(const Json& part, Context& context) const
    {
        Style& style = context.style;
        style.color = part["color"] ? context.colors->Read(part["color"]) : style.color;
        style.detail = part["detail"] ? ReadPositive(part["detail"]) : style.detail;
        style.outline = part["outline"].Or(style.outline);
        style.flat = part["flat"].Or(style.flat);
        context.detailScale *= part["detailScale"] ? ReadPositive(part["detailScale"]) : 1;
        if (!part["material"])
            return;
        const auto name = part["material"].As<std::string>();
        // A declared name goes before a built-in one. A built-in one leaves `declared` empty,
        // which drops a declared index inherited from above.
        style.declared = assembly.FindDeclared(name);
        const std::optional<Material> material =
            style.declared ? assembly.material(*style.declared) : BuiltInMaterial(name);
        if (!material)
            part["material"].Fail(fmt::format("there is no material \"{}\"", name));
        style.material = *material;
    }

    void AddCopies(const Json& part, const Context& context)
    {
        const Json repeat = part["repeat"];
        if (!repeat)
            return AddPart(part, context);
        const Json colors = repeat["colors"];
        int index = 0;
        for (const Mat4& place : ReadCopies(repeat)) {
            Context copy = context;
            copy.toModel *= place;
            // Comes after ReadStyle, so it replaces the part's own colour in the style. The
            // colours go round: with two of them, the third copy gets the first again.
            if (colors.size() > 0)
                copy.style.color = context.colors->Read(colors[index % colors.size()]);
            copy.nameSuffix += fmt::format("_{}", index++);
            AddPart(part, std::move(copy));
        }
    }

    void AddPart(const Json& part, Context context)
    {
        context.toModel *= ReadMatrix(part);
        // Scales are above 0, so `toModel` mirrors just when an odd number of axes is flipped, and
        // applying the flips again undoes that. With a flip F and a turn R, the part's matrix is F
        // * R and its frame F * R * F, a rotation again.
        if (part["name"]) {
            // The mirroring stays in the vertices; the object gets an ordinary pose, which physics can work with.
            const Mat4 frame = context.upright ? ComposeMatrix(Vec3(context.toModel[3]), kNoRotation, Vec3(1))
                                               : context.toModel * Scaling(context.flips);
            context.part =
                assembly.AddPart(NameIn(context, part["name"]), context.part, frame, part["hidden"].Or(false));
        } else if (part["hidden"]) {
            part["hidden"].Fail("only a named part can be hidden");
        }
        if (part["shape"])
            AddShape(part, context);
        if (part["model"])
            AddReference(part, context);
        // Children get this part's matrix and, if it has a name, its index, so those without a
        // name follow the nearest named part above.
        AddChildren(part, context);
    }

    void AddShape(const Json& part, const Context& context)
    {
        const Style& style = context.style;
        // "center" shifts only the shape, not the children, which start from `context.toModel`.
        const Mat4 toModel = context.toModel * ComposeMatrix(part["center"].Or(Vec3(0)), kNoRotation, Vec3(1));
        // The axis stretched most decides how finely the shape is cut: a part scaled by 1, 3 and 1
        // is cut as for 3.
        const float scale = std::max({glm::length(toModel[0]), glm::length(toModel[1]), glm::length(toModel[2])});
        Shape shape = ReadShape(part, {style.detail * context.detailScale, scale});
        // Dressed before Transform, so that tiles and gradients are measured in the part's own
        // space: a tile of 1 comes out 2 wide in a part scaled by 2.
        const Material material = Dress(shape, part, style, *context.colors);
        shape.geometry.Transform(toModel);

        // A texture or pattern of the part's own makes the material differ from the declared one,
        // and then it needs a nameless slot.
        const bool asDeclared = style.declared && material == style.material;
        const Json bend = part["bend"];
        if (bend)
            bend.AllowOnly({"to", "over", "note"});
        assembly.AddPiece({.geometry = std::move(shape.geometry),
                           .part = context.part,
                           .material = asDeclared ? *style.declared : assembly.Intern(material),
                           .bendTo = bend ? NameIn(context, bend["to"]) : "",
                           .bend = bend});
    }

    void AddReference(const Json& part, Context context)
    {
        const Json file = Find(part["model"].As<std::string>());
        if (!file)
            part["model"].Fail(fmt::format("there is no model {}", part["model"].Dump()));
        // Twelve nested references pass and the thirteenth fails, which ends the walk through a
        // file that refers to itself.
        if (++context.referenceDepth > kDeepestReference)
            part["model"].Fail("models refer to each other in a circle");
        AddFile(file, context.colors->ForReference(part["recolor"]), context);
    }
};

/// The model that a file describes, with every detail multiplied by `detailScale`.
Model ReadAtDetail(const Json& file, const Recolor& recolor, float detailScale)
{
    Reader reader;
    reader.AddFile(file, ColorNames(recolor), {.detailScale = detailScale});
    return reader.assembly.Finish(file);
}

}

Json Find(std::string_view path)
{
    const auto source = Resources::Load<Source>(path);
    return source ? source->json : Json();
}

Model Read(const Json& file, const Recolor& recolor)
{
    Model model = ReadAtDetail(file, recolor, 1);
    const Json copy = file["smallCopy"];
    if (!copy)
        return model;
    copy.AllowOnly({"belowPixels", "detailScale", "note"});
    const Model small = ReadAtDetail(file, recolor, ReadPositive(copy["detailScale"]));
    // Only the mesh of the small cut is kept, and it goes with the large cut's materials and
    // bones, so the two must agree on them.
    if (small.materials.size() != model.materials.size() || small.bones != model.bones)
        copy.Fail("its cut has other materials or bones than the model's");
    model.smallMesh = small.mesh;
    model.smallBelowPixels = ReadPositive(copy["belowPixels"]);
    return model;
}

Model ReadPart(const Json& part, const Recolor& recolor)
{
    Reader reader;
    reader.AddLonePart(part, ColorNames(recolor));
    return reader.assembly.Finish(part);
}

}
