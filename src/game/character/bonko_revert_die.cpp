/*
 * Runs the revival in two routines. Revive plays the pieces back together, swaps them for the body
 * and waits for the body's own clip before it switches devil mode on and ends the state. BlinkRed
 * starts at the swap and runs beside it; Revive does not wait for it.
 */
#include "game/character/bonko_revert_die.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "framework/streams/global_stream.h"
#include "framework/util/animator_extension.h"
#include "game/character/bonko_animation.h"
#include "game/character/bonko_explosion_model.h"
#include "game/character/bonko_model.h"
#include "game/character/devil_tint.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr float kBlinkSeconds = 2.169f;
constexpr float kFirstBlinkWait = 0.2f;
/// Each wait is this many frames shorter than the one before.
constexpr float kBlinkSpeedUp = 3;

}

Routine BonkoRevertDie::Revive()
{
    const Ref<BonkoExplosionModel> pieces = Owner()->CharacterExplosionModel();
    pieces->Animator()->Play("revert_explosion");
    co_await WaitUntil{
        [&] { return AnimatorExtension::IsAnimationFinished(*pieces->Animator(), "revert_explosion", 1); }};

    const Ref<BonkoAnimation> animation = Owner()->CharacterAnimation();
    // There is no wait between hiding the pieces and showing the body, so no frame shows both or
    // neither.
    pieces->object().SetActive(false);
    Owner()->CharacterModel()->SetActive(true);
    StartRoutine(BlinkRed());
    animation->RevertDie();
    animation->Glass_Normal();
    co_await WaitUntil{[&] { return animation->IsRevertDieFinished(); }};

    Log::Info("OnBonkoRevertDieCompleted");
    Owner()->SetActiveDevilMode(true);
    GlobalStream::GamePlay::OnBonkoRevertDieCompleted().Emit();
    SetTriggerFinished();
}

Routine BonkoRevertDie::BlinkRed()
{
    const Ref<BonkoModel> model = Owner()->CharacterModel();
    const float start = Time::time();
    float wait = kFirstBlinkWait;
    for (bool red = true; Time::time() - start < kBlinkSeconds; red = !red) {
        model->SetColor(DevilTint(red));
        co_await WaitSeconds{wait};
        // Never drops below one frame. At a steady 60 frames a second the waits run 0.2, 0.15,
        // 0.1, 0.05 and then about 0.017 s.
        wait = std::max(wait - kBlinkSpeedUp * Time::deltaTime(), Time::deltaTime());
    }
    // The loop can stop on either colour, so red is set once more.
    model->SetColor(DevilTint(true));
}

}
