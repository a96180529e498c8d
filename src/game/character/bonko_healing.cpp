/*
 * Runs the healing as one routine: smoke, sound and the suffering pose while the tint fades to the
 * normal one, then standing up, then leaving devil mode. The completed event comes after that
 * switch.
 */
#include "game/character/bonko_healing.h"

#include "engine/particles/particle_system.h"
#include "framework/streams/global_stream.h"
#include "game/character/bonko_animation.h"
#include "game/character/bonko_model.h"
#include "game/character/devil_tint.h"
#include "game/popups/popup_overlay_all.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr float kSufferSeconds = 2;

}

void BonkoHealing::OnStateEnter()
{
    // Stops a routine left from an earlier entry, so that two never run side by side.
    crHealingTimeline.Stop();
    crHealingTimeline = StartRoutine(Heal());
}

Routine BonkoHealing::Heal()
{
    const Ref<BonkoAnimation> animation = Owner()->CharacterAnimation();
    // A local of the coroutine, so the block lasts across each co_await until it is released
    // below.
    InputBlock inputBlock;
    smokeVfx->Play();
    Play(steamSfx);
    animation->Suffer();
    Owner()->CharacterModel()->DoColor(DevilTint(false), kSufferSeconds);
    co_await WaitSeconds{kSufferSeconds};

    smokeVfx->Stop();
    animation->StandUp();
    co_await WaitUntil{[&] { return animation->IsStandUpFinished(); }};

    Owner()->SetActiveDevilMode(false);
    GlobalStream::GamePlay::OnBonkoHealingCompleted().Emit();
    inputBlock.Release();
    SetTriggerFinished();
}

}
