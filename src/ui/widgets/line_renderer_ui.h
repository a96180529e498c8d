#pragma once

#include <span>

#include "engine/gui/graphic.h"

namespace bonko {
class LineRenderer;
class Sprite;
class Texture;
}

namespace bonko::inline Vorlan::inline UI {

/// Draws the line of the `LineRenderer` on its object as part of the interface. Disable that renderer, so that it
/// only describes the line.
class LineRendererUI : public Graphic {
public:
    /// Shows `sprite` along the line, or plain colour, rather than the material's texture.
    bool overrideMaterialTexture = true;
    std::shared_ptr<Sprite> sprite;

    Ref<LineRenderer> lineConfig() const;
    /// The line's material, or else the graphic's own.
    std::shared_ptr<Material> materialInUse() const;
    /// None while `overrideMaterialTexture` is set: sprites come from the atlas.
    std::shared_ptr<Texture> mainTexture() const;

    int positionCount() const;
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    /// These two copy as many points as both sides have. The second gives that number.
    void SetPositions(std::span<const Vec3> positions);
    int GetPositions(std::span<Vec3> positions) const;
    /// The shape is built anew for every drawing, so changes show even without this.
    void UpdateConfigChanges() { MarkLayoutDirty(); }

    void BuildMesh(MeshBuilder& mesh) override;

private:
    mutable Ref<LineRenderer> m_lineRenderer;
};

}
