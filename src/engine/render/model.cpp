#include "engine/render/model.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file/reader.h"

namespace bonko {
namespace {

struct RecoloredModels {
    std::map<std::pair<std::string, Recolor>, std::shared_ptr<const Model>> byPathAndColors;
};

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
    auto& recolored = Global<RecoloredModels>().byPathAndColors[{std::string(path), recolor}];
    if (!recolored)
        recolored = std::make_shared<Model>(ModelFile::Read(ModelFile::Find(path), recolor));
    return recolored;
}

MeshRenderer& AttachModel(Object& root, const Model& model)
{
    std::vector<Object*> objects;
    for (const Model::Part& part : model.parts) {
        Object& object = (part.parent < 0 ? root : *objects[part.parent]).AddChild(part.name);
        object.SetLocalPose(part.pose);
        object.SetLocalScale(part.scale);
        object.SetActive(!part.hidden);
        objects.push_back(&object);
    }

    auto& renderer = root.Add<MeshRenderer>();
    renderer.mesh = model.mesh;
    renderer.sharedMaterials = model.materials;
    for (const int part : model.bones) {
        if (part < 0)
            renderer.bones.push_back({root});
        else
            renderer.bones.push_back({objects[part], glm::inverse(model.parts[part].toModel)});
    }
    return renderer;
}

Object& PlaceModel(Object& parent, std::string_view path, const ModelPlacement& placement)
{
    const std::shared_ptr<const Model> model = Model::Get(path, placement.recolor);
    const std::string_view name = placement.name.empty() ? path.substr(path.rfind('/') + 1) : placement.name;
    Object& root = parent.AddChild(std::string(name), placement.position);
    root.SetLocalEulerAngles(placement.rotation);
    root.SetLocalScale(placement.scale);
    AttachModel(root, *model);
    return root;
}

}
