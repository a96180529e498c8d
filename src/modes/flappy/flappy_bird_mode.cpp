/*
 * Fills the shared endless run with a character that jumps on a tap and flies through pipes.
 * During play its position drives the pipe and brick spawners, a pipe's life area scores a point
 * and any collision ends the run. A revive puts it between two pipes, frozen, until the base
 * resumes play.
 */
#include "modes/flappy/flappy_bird_mode.h"

#include "data/records/bonko_di.h"
#include "data/records/mode_records.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/cheat/cheat_utility.h"
#include "modes/flappy/flappy_hide_ui.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {
namespace {

/// How long a crash's puff lives.
constexpr float kImpactVfxSeconds = 3;

}

FlappyBirdMode::FlappyBirdMode()
    : EndlessRunMode({.adWhere = "flappy_bird_mode",
                      .logPlay = AnalyticsLogEventLibrary::PlayFlappyBird,
                      .highScore = FlappyBirdModeDI::HighScore,
                      .setHighScoreIfGreater = FlappyBirdModeDI::SetHighScoreIfGreater})
{}

void FlappyBirdMode::ResetCharacter()
{
    // Frozen first, so that the speed of the last run is gone before it is placed.
    character->Freeze();
    character->Teleport(Vec3(0));
    character->SetRotation(kNoRotation);
    character->SetActiveDevilMode(BonkoDI::IsDevil());
}

void FlappyBirdMode::ClearAndPrewarm_AllCellSpawner()
{
    pipeSpawner->ClearAndPrewarm();
    brickSpawner->ClearAndPrewarm();
}

void FlappyBirdMode::SpawnMoreAndDestroy_DependTargetPoint_AllCellSpawner()
{
    const Vec3 at = character->object().position();
    pipeSpawner->SpawnMoreAndDestroy_DependTargetPoint(at);
    brickSpawner->SpawnMoreAndDestroy_DependTargetPoint(at);
}

void FlappyBirdMode::SubscribeCharacterEvents()
{
    // Each subscription can end in two ways: the base disposes it on leaving play, or this mode's
    // object is destroyed.
    characterEventDisposables.Add(character->onCollisionStart.SubscribeUntilDestroy(
        [this](const Collision& collision) { OnCharacterCollision(collision); }, object()));
    characterEventDisposables.Add(character->onTriggerStart.SubscribeUntilDestroy(
        [this](const Ref<Collider>& other) { OnCharacterTrigger(other); }, object()));
}

void FlappyBirdMode::UnFreezeCharacter()
{
    character->UnFreeze();
}

void FlappyBirdMode::OnPlayingUpdate()
{
    if (PrimaryPointerDown())
        character->WantJump();
}

void FlappyBirdMode::OnCharacterTrigger(const Ref<Collider>& other)
{
    if (!other || other->object().tag != kPipeLifeAreaTag)
        return;
    const Ref<Pipe> pipe = other->object().GetInParent<Pipe>();
    // A used pipe gives no second point if its area is entered again.
    if (!pipe || pipe->IsUsed())
        return;
    pipe->SetIsUsed(true);
    Collect();
}

void FlappyBirdMode::OnCharacterCollision(const Collision& collision)
{
    if (impactWallVfxTemplate) {
        const Ref<ParticleSystem> puff = Instantiate(impactWallVfxTemplate, {.position = collision.point});
        puff->Play();
        // The puff is a separate copy, so it needs its own removal; 3 s lets it outlast the 1.5 s
        // before the revive is offered.
        Destroy(Ref<Object>(puff->object()), kImpactVfxSeconds);
    }
    PlayIfSet(impactWallSfx);
    Lose();
}

void FlappyBirdMode::PlaceForRevive()
{
    character->Freeze();
    const Vec3 at = character->object().position();
    Ref<Pipe> prev = pipeSpawner->GetPipeNearestSmallerPos(at);
    Ref<Pipe> next = pipeSpawner->GetPipeNearestGreaterPos(at);
    // A character left drifting on the popup may have flown past the last pipe.
    if (!next)
        std::tie(prev, next) = pipeSpawner->GetTwoNewestPipes();
    const float spacing = pipeSpawner->PipeDistance();
    const Vec3 nextPos = next->object().position();
    // Before the first pipe there is no previous one, so one is assumed a full spacing behind the
    // next.
    const Vec3 prevPos = prev ? prev->object().position() : nextPos - kForward * spacing;
    // A quarter of the spacing short of the middle, at the next pipe's height: with pipes at z 0
    // and 8 and a spacing of 8, z is 4 - 2 = 2, which leaves 6 to the next pipe.
    character->Teleport({(prevPos.x + nextPos.x) / 2, nextPos.y, (prevPos.z + nextPos.z) / 2 - 0.25f * spacing});
    character->SetRotation(kNoRotation);
}

void FlappyBirdMode::ApplyCheat()
{
    CheatUtility::ApplyHideSwitches(Update_HideAllUI_FlappyBirdMode, Update_HidePartUI_FlappyBirdMode);
}

}
