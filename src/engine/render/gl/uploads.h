#pragma once

#include "engine/render/gl/gl.h"

namespace bonko {
class Mesh;
class Texture;
}

namespace bonko::gl {

/// The graphics card's copies of meshes and textures: made on first use, refreshed after a change.
class Uploads {
public:
    const TriangleBuffer& BufferOf(const Mesh& mesh);
    /// Textures are premultiplied on the way, so that filtering leaves no dark fringes.
    void Bind(const Texture& texture);
    /// Frees the copies whose originals have gone.
    void Sweep();

private:
    struct MeshCopy {
        MeshCopy();

        std::weak_ptr<const void> original;
        TriangleBuffer buffer;
        std::uint32_t version = 0;
    };
    struct TextureCopy {
        std::weak_ptr<const void> original;
        TextureHandle name;
    };

    std::unordered_map<const void*, MeshCopy> meshes;
    std::unordered_map<const void*, TextureCopy> textures;
};

}
