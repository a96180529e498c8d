/*
 * Turns an object into a character by attaching a model and then hanging components on the parts
 * it brings. The model comes first, since those parts are looked up by name or as children of the
 * root. Bonko gets eyelids and devil parts, a crowd doll only other colours, and each loose piece
 * a collider.
 */
#include "content/character/doll.h"

#include "engine/animation/animator.h"
#include "engine/core/data_file.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/character/bonko_explosion_model_free.h"
#include "game/character/devil_features.h"
#include "game/character/eyelids.h"
#include "game/character/setup_renderer_depend_devil_mode.h"

namespace bonko {
namespace {

constexpr Vec2 kShadowSize{1.25f, 0.95f};
constexpr float kPieceBounciness = 0.45f;
constexpr float kPieceRollingFriction = 0.1f;

float RadiusOfPiece(std::string_view name)
{
    // The names must match exactly; every other piece counts as small.
    return name == "head" ? 0.44f : name == "torso" ? 0.32f : 0.14f;
}

}

MeshRenderer& AttachBonko(Object& root, std::string_view model)
{
    // The model has to be attached first: the parts looked up below belong to it.
    MeshRenderer& renderer = AttachModel(root, *Model::Get(model));
    const auto part = [&](std::string_view name) { return Ref<Object>(root.Descendant(name)); };

    auto& eyelids = root.Add<Eyelids>();
    eyelids.lidsUp = part("lids_up");
    eyelids.lidsDown = part("lids_down");
    eyelids.eye = part("eye_R");

    auto& devil = root.Add<DevilFeatures>();
    devil.renderer = renderer;
    devil.sprouting = {part("devil_horn_L"), part("devil_horn_R"), part("devil_tail")};
    devil.devilOnly = {part("devil_brows"), part("devil_grin")};
    devil.innocentOnly = {part("smile")};
    return renderer;
}

MeshRenderer& AttachSavedBonko(Object& root, std::string_view model)
{
    MeshRenderer& renderer = AttachBonko(root, model);
    root.Add<SetupRendererDependDevilMode>().listRenderer = {renderer};
    return renderer;
}

MeshRenderer& AttachDoll(Object& root, int outfit)
{
    const Json outfits = DataFile::Read("character/outfits");
    Recolor recolor;
    // The remainder wraps the number: with 5 outfits in the file, outfit 7 takes entry 2. The file
    // must hold at least one, and `outfit` must not be negative.
    for (const auto& [name, color] : outfits[outfit % outfits.size()].Members())
        recolor[name] = color.As<std::string>();
    return AttachModel(root, *Model::Get("models/doll", recolor));
}

Animator& AnimateDoll(Object& root, std::string_view controllerPath)
{
    // Needs the "hips" bone, so attach a model before calling this.
    root.Descendant("hips").Add<BlobShadow>().size = kShadowSize;
    return root.Add<Animator>(controllerPath);
}

void AttachPieces(Object& root, ExplodedModel& model)
{
    AttachModel(root, *Model::Get("models/bonko/pieces"));
    auto& felt = root.Add<SetListRendererColor>();
    felt.ResetToOwnParts();
    model.listRendererColorChanger = {felt};
}

BonkoExplosionModelFree& AttachLoosePieces(Object& root)
{
    // The rule is for the layer as a whole, so it covers every loose Bonko, and setting it again
    // for another one changes nothing.
    Physics::SetLayersCollide(kLoosePiecesLayer, kLoosePiecesLayer, false);
    return root.AddWith<BonkoExplosionModelFree>([&](BonkoExplosionModelFree& model) {
        // The pieces become children of the root here, and the loop below depends on it.
        AttachPieces(root, model);
        for (Object* piece : root.children()) {
            piece->layer = kLoosePiecesLayer;
            auto& collider = piece->Add<SphereCollider>(RadiusOfPiece(piece->name));
            collider.bounciness = kPieceBounciness;
            collider.rollingFriction = kPieceRollingFriction;
            model.listPiece.emplace_back(piece);
        }
    });
}

}
