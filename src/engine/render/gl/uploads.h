#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/mesh.h"

namespace bonko {
class Texture;
}

namespace bonko::gl {

/// The graphics card's copies of meshes and textures: made on first use, refreshed after a change.
class Uploads {
public:
    /// The triangles of a mesh that show while some of its bones are hidden.
    struct Shown {
        const VertexBuffer* vertices = nullptr;
        IndexBuffer indices;
        std::vector<Submesh> submeshes;
    };

    const Shown& ShownOf(const Mesh& mesh, std::uint64_t hiddenBones);
    /// Textures are premultiplied on the way, so that filtering leaves no dark fringes.
    void Bind(const Texture& texture);
    /// Frees the copies whose originals have gone.
    void Sweep();
    /// What the copies of textures take on the card.
    std::size_t textureBytes() const;

private:
    struct MeshCopy {
        MeshCopy();

        std::weak_ptr<const void> original;
        VertexBuffer buffer;
        std::map<std::uint64_t, Shown> byHiddenBones;
        std::uint32_t version = 0;
    };
    struct TextureCopy {
        std::weak_ptr<const void> original;
        TextureHandle name;
        std::size_t bytes = 0;
    };

    std::unordered_map<const void*, MeshCopy> meshes;
    std::unordered_map<const void*, TextureCopy> textures;
};

}
