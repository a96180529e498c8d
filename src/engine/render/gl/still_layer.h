#pragma once

#include "engine/render/gl/cover.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/gl/view.h"
#include "engine/render/material.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace bonko::gl {

/// Keeps the picture of the solids that stand still, with its depth, for as long as they and the camera do, and lays it
/// into the world in place of drawing them again. The picture reaches a margin past the screen on every side, so that
/// the camera's shake, which moves everything by whole pixels, only lays it in a little further along.
class StillLayer {
public:
    using DrawSolids = std::function<void(std::span<const DrawList::MeshItem>, const View&)>;

    StillLayer();

    /// Says whether it holds the picture of `still` as `view` shows it. It keeps one, drawn with `draw`, once the
    /// same still solids have been seen alike in two frames running, if there are enough of their triangles for it to
    /// pay; that binds another target.
    bool Holds(std::span<const DrawList::MeshItem> still, const View& view, const DrawSolids& draw);
    /// Lays the picture that it holds into the bound world, depth and all, where the view's shake puts it.
    void LayIn(const View& view, DrawStats& stats);

private:
    /// Everything about the still solids and their view that shows in their picture.
    struct Scene {
        struct Item {
            const Mesh* mesh = nullptr;
            std::uint32_t meshVersion = 0;
            /// Of the material's texture and the coat's.
            std::uint32_t textureVersions[2] = {};
            int submesh = -1;
            Material material;
            std::optional<Material> coat;
            std::vector<Mat4> bones;
            std::uint64_t hiddenBones = 0;

            bool operator==(const Item&) const = default;
        };

        Mat4 cameraToWorld{1};
        Mat4 projection{1};
        IVec2 pixels{0};
        Atmosphere atmosphere;
        Lighting lighting;
        std::vector<Item> items;

        bool operator==(const Scene&) const = default;
    };

    static Scene SceneOf(std::span<const DrawList::MeshItem> still, const View& view);
    void Keep(std::span<const DrawList::MeshItem> still, const View& view, const DrawSolids& draw);
    void LetGoIfUnused();

    ProgramSet programs;
    Cover cover;
    Scene lastSeen;
    std::optional<Scene> kept;
    std::optional<Target> picture;
    int framesUnused = 0;
};

}
