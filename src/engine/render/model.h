#pragma once

#include "base/math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bonko {

struct AssetFile;
class Mesh;
class MeshRenderer;
class Object;
struct Material;

/// Colours to use in place of the names that a model gives: `{{"paint", "mint"}, {"coral", "#FF8800"}}`.
using Recolor = std::map<std::string, std::string>;

/// A model file, ready to place: one mesh, its materials, and the named parts that move it. See docs/models.md.
struct Model {
    /// A named part at rest.
    struct Part {
        std::string name;
        /// An earlier part, or -1 for the model itself.
        int parent = -1;
        Pose pose;
        Vec3 scale{1};
        bool hidden = false;
        /// From the part's space to the model's.
        Mat4 toModel{1};
    };

    std::vector<Part> parts;
    /// The part that each of the mesh's bones follows, or -1 for the model itself.
    std::vector<int> bones;
    std::shared_ptr<Mesh> mesh;
    /// The same parts cut more coarsely, to draw while the model spans fewer than `smallBelowPixels` on screen; or
    /// none.
    std::shared_ptr<Mesh> smallMesh;
    float smallBelowPixels = 0;
    /// One for each submesh.
    std::vector<std::shared_ptr<Material>> materials;

    static constexpr std::string_view kExtension = ".model.json";
    static std::shared_ptr<Model> Load(const AssetFile& file);
    /// Placed models share the mesh and materials, not the model; once no scene shows them it is loaded again.
    static constexpr bool kLetGoWhenUnused = true;
    bool PartsInUse() const;

    /// The shared model at a path such as "models/props/cup". Throws when it is missing or broken.
    static std::shared_ptr<const Model> Get(std::string_view path, const Recolor& recolor = {});
};

/// Where and how a model is put down, in its parent's space.
struct ModelPlacement {
    Vec3 position{0};
    /// Euler degrees.
    Vec3 rotation{0};
    Vec3 scale{1};
    Recolor recolor;
    /// Of the new object; by default the last word of the path.
    std::string name;

    Mat4 matrix() const { return ComposeMatrix(position, Euler(rotation), scale); }
};

/// Makes `root` the model: it gains a MeshRenderer, and an object for each named part.
MeshRenderer& AttachModel(Object& root, const Model& model);

/// Puts a model under `parent` as a new object, which it returns.
Object& PlaceModel(Object& parent, std::string_view path, const ModelPlacement& placement = {});

}
