/*
 * Supplies the race's own part of an endless run: the speed curve, the reset and revive placement,
 * and what a touch means. Entering a row's pass trigger calls Collect, while a collision freezes
 * and explodes the rocket and calls Lose. During play the score feeds back into the forward speed
 * and the double-obstacle switch.
 */
#include "modes/race/race_mode.h"

#include <cmath>

#include "data/records/bonko_di.h"
#include "data/records/mode_records.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/cheat/cheat_utility.h"
#include "modes/race/race_hide_ui.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

RaceMode::RaceMode()
    : EndlessRunMode({.adWhere = "race_mode",
                      .logPlay = AnalyticsLogEventLibrary::PlayRace,
                      .highScore = RaceModeDI::HighScore,
                      .setHighScoreIfGreater = RaceModeDI::SetHighScoreIfGreater})
{}

float RaceMode::SpeedForScore(int runScore) const
{
    // Speed climbs in whole steps up to the cap: with the defaults, score 25 gives floor(2.5) = 2
    // steps and speed 12, and from score 250 on it stays at 35.
    const float steps = std::floor(static_cast<float>(runScore) / static_cast<float>(increaseSpeedPerScore));
    return std::min(startSpeed + amountSpeedIncrease * steps, maxSpeed);
}

void RaceMode::ResetCharacter()
{
    character->Freeze();
    character->ResetState();
    character->Teleport({0, character->FlyHeight(), 0});
    character->SetRotation(kNoRotation);
    character->SetActiveDevilMode(BonkoDI::IsDevil());
    character->SetForwardSpeed(startSpeed);
    // Off until the first point; OnPlayingUpdate turns it on once the score is above 0.
    obstacleSpawner->allowDoubleObstaclePerRow = false;
}

void RaceMode::ClearAndPrewarm_AllCellSpawner()
{
    roadLooper->ClearAndPrewarm();
    obstacleSpawner->ClearAndPrewarm();
}

void RaceMode::SpawnMoreAndDestroy_DependTargetPoint_AllCellSpawner()
{
    roadLooper->SpawnMoreAndDestroy_DependTargetPoint(character->Position());
    obstacleSpawner->SpawnMoreAndDestroy_DependTargetPoint(character->Position());
}

void RaceMode::SubscribeCharacterEvents()
{
    characterEventDisposables.Add(character->onCollisionStart.SubscribeUntilDestroy(
        [this](const Collision&) { OnCharacterCollision(); }, object()));
    characterEventDisposables.Add(character->onTriggerStart.SubscribeUntilDestroy(
        [this](const Ref<Collider>& other) { OnCharacterTrigger(other); }, object()));
}

void RaceMode::UnFreezeCharacter()
{
    character->UnFreeze();
}

void RaceMode::OnPlayingUpdate()
{
    character->SetForwardSpeed(SpeedForScore(score));
    obstacleSpawner->allowDoubleObstaclePerRow = score > 0;
}

void RaceMode::OnCharacterTrigger(const Ref<Collider>& other)
{
    if (other && other->object().tag == kPassObstacleTriggerTag)
        Collect();
}

void RaceMode::OnCharacterCollision()
{
    // Frozen first, so that the physics step stops carrying the rocket forward.
    character->Freeze();
    character->Explosion();
    PlayIfSet(impactWallSfx);
    Lose();
}

void RaceMode::PlaceForRevive()
{
    character->Freeze();
    // Explosion hid the model, so it has to be shown again before play goes on.
    character->ResetState();
    const Vec3 at = character->Position();
    const float spacing = obstacleSpawner->ObstacleDistance();
    const Ref<Obstacle> next = obstacleSpawner->GetObstacleNearestGreaterPos(at);
    const Ref<Obstacle> prev = obstacleSpawner->GetObstacleNearestSmallerPos(at);
    // The spawner keeps rows far ahead; without one he revives where he is.
    const Vec3 nextPos = next ? next->object().position() : at;
    // With no row behind, one is assumed a full spacing before the next.
    const Vec3 prevPos = prev ? prev->object().position() : nextPos - kForward * spacing;
    // Midway between the rows, then a quarter spacing back for more room ahead: rows at z = 40 and
    // 60 with spacing 20 give 50 - 5 = 45, which is 15 short of the next row.
    character->Teleport(
        {(prevPos.x + nextPos.x) / 2, character->FlyHeight(), (prevPos.z + nextPos.z) / 2 - 0.25f * spacing});
    character->SetRotation(kNoRotation);
}

void RaceMode::ApplyCheat()
{
    CheatUtility::ApplyHideSwitches(Update_HideAllUI_RaceMode, Update_HidePartUI_RaceMode);
}

}
