#pragma once

#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace bonko {

class Json;

/// Welds things that never move into a few meshes, so that a whole level takes a few draw calls. Their renderers are
/// marked still.
class StaticScenery {
public:
    /// What stands in the same square of this size shares a mesh, and is skipped with it when out of sight.
    explicit StaticScenery(float chunkSize = 40) : chunkSize(chunkSize) {}

    /// A model at rest, without its hidden parts.
    void Add(std::string_view path, const ModelPlacement& placement = {});
    void Add(const Model& model, const Mat4& matrix);
    /// A list of parts as a model file has them, so that a level file can describe its own scenery.
    void AddParts(const Json& parts, const Recolor& recolor = {});
    /// Triangles made in code, already in place.
    void Add(const Geometry& geometry, const Material& material = {});

    /// Makes an object under `parent` with a child for each chunk.
    Object& Build(Object& parent, std::string name) const;

private:
    /// Triangles by the index of their material.
    using Chunk = std::vector<Geometry>;

    float chunkSize;
    std::vector<Material> materials;
    std::map<std::pair<int, int>, Chunk> chunks;
};

}
