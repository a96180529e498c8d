/*
 * Gives the scene one object to talk to and passes each request on to the character's model, face
 * or base action. The devil flag is the only state it changes in itself; the rest lives in those
 * parts, which must be assigned before use.
 */
#include "game/character/bonko.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/util/eye_constraint_3d.h"
#include "framework/util/head_constraint_3d.h"
#include "game/character/bonko_base_action.h"
#include "game/character/bonko_explosion_model.h"
#include "game/character/bonko_face.h"
#include "game/character/bonko_model.h"
#include "game/character/devil_tint.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr int kDirtMaterial = 1;
constexpr float kDirtiestCutoff = 0.7f;
constexpr float kCleanestCutoff = 1;

}

void Bonko::OnCreate()
{
    // The eyes and the look solver belong to the model, so the constraints get them from it on
    // creation.
    eyeConstraint->SetListEye(characterModel->ListEye());
    headConstraint->SetLookSolver(characterModel->LookAtIK());
}

Ref<BonkoAnimation> Bonko::CharacterAnimation() const
{
    return characterModel->CharacterAnimation();
}

void Bonko::SetActiveDevilMode(bool active)
{
    isDevil = active;
    characterModel->SetColor(DevilTint(active));
    // The pieces are a separate model and need the same tint, or he would change colour on
    // bursting.
    characterExplosionModel->SetColor(DevilTint(active));
}

void Bonko::SetCleanProgress(float cleanProgress)
{
    // A higher cutoff discards more of the dirt layer: progress 0.5 gives 0.85, halfway between
    // 0.7 and 1.
    characterModel->Renderer()->material(kDirtMaterial).cutoff = Lerp(kDirtiestCutoff, kCleanestCutoff, cleanProgress);
}

void Bonko::Idle()
{
    characterBaseAction->Idle();
}

void Bonko::Sleep()
{
    characterBaseAction->Sleep();
}

void Bonko::Refuse()
{
    characterFace->Refuse();
}

void Bonko::Die()
{
    // Puts the face back to idle, so that an expression such as a refusal does not last into the
    // death.
    characterFace->Idle();
    characterBaseAction->Die();
}

void Bonko::RevertDie()
{
    characterBaseAction->RevertDie();
}

void Bonko::Healing()
{
    characterFace->Idle();
    characterBaseAction->Healing();
}

void Bonko::DieImmediateNoAnim()
{
    characterFace->Idle();
    characterBaseAction->DieImmediateNoAnim();
}

}
