/*
 * Puts a model together from named parts, materials and pieces of geometry. Parents are added
 * before their children and a base material before its coat. Finish then binds each piece's
 * vertices to a bone, merges the pieces by material and makes the mesh. Slots, submeshes and
 * materials share one order, so an index into one holds for all three. Finish moves the model out,
 * so it comes last and only once.
 */
#include "engine/render/model_file/assembly.h"

#include "engine/render/mesh.h"
#include "engine/render/model_file/shape_reader.h"

namespace bonko::ModelFile {

int Assembly::AddPart(std::string name, int parent, const Mat4& toModel, bool hidden)
{
    const Mat4 parentToModel = parent < 0 ? Mat4(1) : model.parts[parent].toModel;
    const Mat4 local = glm::inverse(parentToModel) * toModel;
    // The lengths of the columns are the scale, which must be divided out before the rest can be
    // read as a rotation: lengths 2, 3 and 1 give the scale (2, 3, 1).
    const Vec3 scale(glm::length(local[0]), glm::length(local[1]), glm::length(local[2]));
    const Quat rotation = glm::quat_cast(glm::mat3(local[0] / scale.x, local[1] / scale.y, local[2] / scale.z));
    const Pose pose{Vec3(local[3]), glm::normalize(rotation)};
    // An object cannot hold a shear, so its rest matrix is the one that its pose and scale really give.
    const Mat4 atRest = parentToModel * ComposeMatrix(pose.position, pose.rotation, scale);
    model.parts.push_back({std::move(name), parent, pose, scale, hidden, atRest});
    return int(model.parts.size()) - 1;
}

void Assembly::Declare(const std::string& name, const Material& material, const Json& over)
{
    // Looked up before the new slot is added, so a new material cannot coat itself.
    const std::optional<int> coats = over ? FindDeclared(over.As<std::string>()) : std::nullopt;
    if (over && !coats)
        over.Fail("must name a material listed before this one");
    // The first declaration of a name stands, and a later one changes nothing.
    if (!FindDeclared(name))
        slots.push_back({name, material, coats});
}

std::optional<int> Assembly::FindDeclared(std::string_view name) const
{
    const auto found = std::ranges::find(slots, name, &Slot::name);
    // Interned slots have empty names, so an empty name must find nothing rather than one of them.
    return name.empty() || found == slots.end() ? std::nullopt : std::optional(int(found - slots.begin()));
}

int Assembly::Intern(const Material& material)
{
    // Only nameless slots are compared, so an interned material does not merge into a named one
    // that looks the same.
    const auto alike = [&](const Slot& slot) { return slot.name.empty() && slot.material == material; };
    const int index = int(std::ranges::find_if(slots, alike) - slots.begin());
    if (index == std::ssize(slots))
        slots.push_back({.material = material});
    return index;
}

int Assembly::BoneOf(int part)
{
    // Bones are numbered in order of first use: parts 2, -1 and 2 get bones 0, 1 and 0.
    const int bone = int(std::ranges::find(model.bones, part) - model.bones.begin());
    if (bone == std::ssize(model.bones))
        model.bones.push_back(part);
    return bone;
}

void Assembly::Bend(Piece& piece)
{
    // Searching on from the piece's own part finds its own copy of a name that a reference has repeated.
    auto target =
        std::ranges::find(model.parts.begin() + (piece.part + 1), model.parts.end(), piece.bendTo, &Model::Part::name);
    if (target == model.parts.end())
        piece.bend["to"].Fail(fmt::format("no part named \"{}\" follows this one", piece.bendTo));

    const Vec3 joint(target->toModel[3]);
    const Vec3 onwards = Normalized(joint - (piece.part < 0 ? Vec3(0) : Vec3(model.parts[piece.part].toModel[3])));
    const float half = ReadPositive(piece.bend["over"]) / 2;
    const int bone = BoneOf(int(target - model.parts.begin()));
    // The blend rises from 0 at `half` before the joint to 255 at `half` beyond it. With "over" at
    // 2, a vertex 0.5 past the joint gets a smoothstep of 0.84, stored as 215.
    for (MeshVertex& vertex : piece.geometry.vertices) {
        vertex.blendBone = std::uint8_t(bone);
        vertex.blend = std::uint8_t(255 * glm::smoothstep(-half, half, glm::dot(vertex.position - joint, onwards)));
    }
}

Model Assembly::Finish(const Json& file)
{
    std::vector<Geometry> byMaterial(slots.size());
    for (Piece& piece : pieces) {
        const int bone = BoneOf(piece.part);
        for (MeshVertex& vertex : piece.geometry.vertices)
            vertex.bone = vertex.blendBone = std::uint8_t(bone);
        // Must follow the loop above, which would otherwise overwrite the second bone that Bend
        // sets.
        if (piece.bend)
            Bend(piece);
        byMaterial[piece.material].Append(piece.geometry);
    }
    if (model.bones.size() > kMaxBones)
        file["parts"].Fail(fmt::format("{} named parts carry shapes; the most is {}", model.bones.size(), kMaxBones));

    model.mesh = std::make_shared<Mesh>(byMaterial);
    for (const Slot& slot : slots) {
        // This slot's material is not in the list yet, so the list's size is the slot's own index.
        // A base comes earlier than its coat, so a coat over a coat copies a run that is already
        // settled.
        if (slot.coats)
            model.mesh->ShareTriangles(int(model.materials.size()), *slot.coats);
        model.materials.push_back(std::make_shared<Material>(slot.material));
    }
    return std::move(model);
}

}
