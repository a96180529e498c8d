#pragma once

#include <optional>

#include "base/math.h"
#include "game/character/bonko_explosion_model.h"

namespace bonko {
class Rigidbody;
}

namespace bonko::inline CharacterSystem {

/// Pieces that are thrown apart and left to the physics. Each is given a rigid body.
class BonkoExplosionModelFree : public ExplodedModel {
public:
    std::vector<Ref<Object>> listPiece;
    /// The speeds at which they set off, in units a second.
    float explosionForceMin = 10;
    float explosionForceMax = 20;

    /// Puts every piece back and holds it there.
    void ResetState();
    /// Throws each piece a random way in the world's x-y plane.
    void Explosion();

private:
    /// A piece and its local pose at rest.
    struct CellData {
        Ref<Object> cell;
        Ref<Rigidbody> rigidbody;
        Vec3 pos;
        Vec3 rot;
        Vec3 scale;
    };

    void OnCreate() override { Cells(); }
    /// Records them on first use.
    const std::vector<CellData>& Cells();

    std::optional<std::vector<CellData>> listCellData;
};

}
