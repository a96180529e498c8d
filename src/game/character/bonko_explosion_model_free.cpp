/*
 * Throws the pieces apart with physics and puts them back. Cells gives each piece a rigid body and
 * records its pose once, and both public methods work from that record, so the pieces must be at
 * rest when it is first called.
 */
#include "game/character/bonko_explosion_model_free.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

namespace bonko::inline CharacterSystem {

const std::vector<BonkoExplosionModelFree::CellData>& BonkoExplosionModelFree::Cells()
{
    if (!listCellData) {
        listCellData.emplace();
        for (const Ref<Object>& piece : listPiece) {
            auto& body = piece->Add<Rigidbody>();
            // A kinematic body ignores forces and gravity, so the piece stays put until Explosion
            // frees it.
            body.SetKinematic(true);
            listCellData->push_back(
                {piece, body, piece->localPosition(), piece->localEulerAngles(), piece->localScale()});
        }
    }
    return *listCellData;
}

void BonkoExplosionModelFree::ResetState()
{
    for (const CellData& data : Cells()) {
        data.rigidbody->SetKinematic(true);
        data.cell->SetLocalPose({data.pos, Euler(data.rot)});
        data.cell->SetLocalScale(data.scale);
    }
}

void BonkoExplosionModelFree::Explosion()
{
    for (const CellData& data : Cells()) {
        // Normalizing keeps only the direction, so the speed comes from the range alone.
        const Vec2 direction = Normalized(Random().InsideUnitCircle());
        const float speed = Random().Range(explosionForceMin, explosionForceMax);
        data.rigidbody->SetKinematic(false);
        // VelocityChange ignores mass, so light and heavy pieces are thrown alike.
        data.rigidbody->AddForce(Vec3(direction * speed, 0), ForceMode::VelocityChange);
    }
}

}
