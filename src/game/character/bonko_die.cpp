/*
 * Plays the death as a timed routine, or jumps to its end. The routine knocks the glasses, waits,
 * plays the body's clip through and then swaps the body for the exploding pieces. The shortcut
 * makes only that swap, with the explosion at its last frame, and skips the sounds and both
 * events.
 */
#include "game/character/bonko_die.h"

#include "engine/animation/animator.h"
#include "framework/streams/global_stream.h"
#include "game/character/bonko_animation.h"
#include "game/character/bonko_explosion_model.h"
#include "game/character/bonko_model.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline CharacterSystem {
namespace {

/// The glasses go first.
constexpr float kGlassesSeconds = 1;

}

void BonkoDie::OnStateEnter()
{
    // Reads and clears the flag in one step, so the next death plays in full.
    if (std::exchange(needDieImmediateNoAnim, false))
        Burst(1);
    else
        StartRoutine(Die());
}

Routine BonkoDie::Die()
{
    const Ref<BonkoAnimation> animation = Owner()->CharacterAnimation();
    GlobalStream::GamePlay::OnBonkoStartDie().Emit();
    animation->Glass_Die();
    co_await WaitSeconds{kGlassesSeconds};

    animation->Die();
    Play(Owner()->breakBonesSfx);
    co_await WaitUntil{[&] { return animation->IsDieFinished(); }};

    Burst(0);
    Play(Owner()->explosionSfx);
    GlobalStream::GamePlay::OnBonkoDieCompleted().Emit();
}

void BonkoDie::Burst(float normalizedTime)
{
    const Ref<BonkoExplosionModel> pieces = Owner()->CharacterExplosionModel();
    Owner()->CharacterModel()->SetActive(false);
    pieces->object().SetActive(true);
    pieces->Animator()->Play("explosion", 0, normalizedTime);
    // Applies the chosen pose at once, so that no frame shows the pieces where an earlier run left
    // them.
    pieces->Animator()->Evaluate(0);
}

}
