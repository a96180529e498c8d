/*
 * Loads models, keeps recoloured ones under paths of their own, and builds objects from them.
 * PlaceModel gets the shared model, makes a root object and hands both to AttachModel, which adds
 * the part objects and a renderer. The renderer takes shares in the model's meshes and materials,
 * and PartsInUse reads from the share counts whether anyone besides the model holds them.
 */
#include "engine/render/model.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file/reader.h"

namespace bonko {
namespace {

/// The resource path of a recoloured model, which comes from code rather than from a file of its own.
std::string RecoloredPath(std::string_view path, const Recolor& recolor)
{
    // "models/props/cup" with paint as mint becomes "models/props/cup#paint=mint". The map is
    // sorted by name, so equal recolours give equal keys in whatever order they were written.
    std::string key(path);
    for (const auto& [name, color] : recolor)
        key += fmt::format("#{}={}", name, color);
    return key;
}

}

std::shared_ptr<Model> Model::Load(const AssetFile& file)
{
    return std::make_shared<Model>(ModelFile::Read(file.ReadJson(), {}));
}

std::shared_ptr<const Model> Model::Get(std::string_view path, const Recolor& recolor)
{
    const std::shared_ptr<const Model> plain = Resources::Require<Model>(path);
    if (recolor.empty())
        return plain;
    const std::string recoloredPath = RecoloredPath(path, recolor);
    if (auto known = Resources::Load<Model>(recoloredPath))
        return known;
    // Made here the first time, so that a colour that is no colour throws to the caller rather than into the log.
    auto made = std::make_shared<Model>(ModelFile::Read(ModelFile::Find(path), recolor));
    // The loader gives away the model already made on its first call and reads the file again on
    // later ones. Emptying `made` keeps the loader from holding on to the model, and needs the
    // lambda to be mutable. The path is copied, since the caller's text may not last as long.
    Resources::Register<Model>(recoloredPath, [path = std::string(path), recolor, made]() mutable {
        return made ? std::exchange(made, nullptr)
                    : std::make_shared<Model>(ModelFile::Read(ModelFile::Find(path), recolor));
    });
    return Resources::Require<Model>(recoloredPath);
}

bool Model::PartsInUse() const
{
    // The model itself holds one share, so a count of 2 means that someone else does too. A
    // missing small mesh counts 0.
    const auto shared = [](const auto& part) { return part.use_count() > 1; };
    return shared(mesh) || shared(smallMesh) || std::ranges::any_of(materials, shared);
}

MeshRenderer& AttachModel(Object& root, const Model& model)
{
    std::vector<Object*> objects;
    for (const Model::Part& part : model.parts) {
        // Parents come earlier in the list, so the parent's object has already been made.
        Object& object = (part.parent < 0 ? root : *objects[part.parent]).AddChild(part.name);
        object.SetLocalPose(part.pose);
        object.SetLocalScale(part.scale);
        object.SetActive(!part.hidden);
        objects.push_back(&object);
    }

    auto& renderer = root.Add<MeshRenderer>();
    renderer.mesh = model.mesh;
    renderer.smallMesh = model.smallMesh;
    renderer.smallBelowPixels = model.smallBelowPixels;
    renderer.sharedMaterials = model.materials;
    for (const int part : model.bones) {
        // The root's bone needs no matrix, since the mesh is modelled in the root's space. The
        // others undo the part's rest matrix, so that at rest the vertices land where they were
        // modelled.
        if (part < 0)
            renderer.bones.push_back({root});
        else
            renderer.bones.push_back({objects[part], glm::inverse(model.parts[part].toModel)});
    }
    return renderer;
}

Object& PlaceModel(Object& parent, std::string_view path, const ModelPlacement& placement)
{
    // Comes first, so that a model that fails to load leaves no empty object under the parent.
    const std::shared_ptr<const Model> model = Model::Get(path, placement.recolor);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the
    // name.
    const std::string_view name = placement.name.empty() ? path.substr(path.rfind('/') + 1) : placement.name;
    Object& root = parent.AddChild(std::string(name), placement.position);
    root.SetLocalEulerAngles(placement.rotation);
    root.SetLocalScale(placement.scale);
    AttachModel(root, *model);
    return root;
}

}
