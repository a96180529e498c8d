/*
 * Compares each unit's animation with the one from the previous late tick and reacts to the change
 * into walking: a noise for hiders and, with effects on, a pooled footmark for AI units. Door
 * pushes arrive separately, as collision events. OnShow prepares the animation record and the door
 * subscriptions that the later calls rely on, and Hide gives back the subscriptions and the marks.
 */
#include "modes/hide_and_seek/level/hear_steps_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/view/component_pool.h"
#include "modes/hide_and_seek/view/door_view.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/layers.h"

namespace bonko::HideAndSeek {

namespace {

/// Seconds that a footmark lies on the floor.
constexpr float kFootmarkSeconds = 2.5f;
/// Just above the floor, so that the floor does not hide it.
constexpr float kFootmarkHeight = 0.02f;

}

void HearStepsManager::Inject(Injection::Injector& injector)
{
    LevelTickMediator::Inject(injector);
    injector.Fill(_gameView);
}

void HearStepsManager::OnShow()
{
    // Starting from Idle makes a unit that already walks at the first tick count as just setting
    // off.
    _animations.assign(_view->Units.size(), AnimationType::Idle);
    // A copy of the list, so that the destructor can unsubscribe without going through `_view`.
    _heardDoors = _view->Doors;
    for (const Ref<DoorView>& door : _heardDoors) {
        if (door)
            door->COLLISION.Add({this, &HearStepsManager::OnDoorCollision});
    }
}

void HearStepsManager::Hide()
{
    StopHearingDoors();
    for (const Footmark& footmark : _effects)
        _gameView->StepsEffectPool->Release(footmark.mark);
    _effects.clear();
    LevelTickMediator::Hide();
}

// Runs from both Hide and the destructor; the cleared list makes a second run do nothing.
void HearStepsManager::StopHearingDoors()
{
    for (const Ref<DoorView>& door : _heardDoors) {
        if (door)
            door->COLLISION.Remove({this, &HearStepsManager::OnDoorCollision});
    }
    _heardDoors.clear();
}

void HearStepsManager::OnDoorCollision(Collider* pusher)
{
    if (pusher && pusher->object().layer == Utils::LayerUtils::kVictimLayer)
        _gameManager->FireSound(pusher->object().position());
}

void HearStepsManager::OnPostTick()
{
    // Without a player the whole tick is skipped, so the recorded animations stay as they were and
    // spent marks wait too.
    if (!_gameManager->Player())
        return;
    for (size_t index = 0; index < _view->Units.size(); ++index) {
        const UnitBody& unit = *_view->Units[index];
        const AnimationType animation = unit.Animation();
        // Only the change into Walk counts: Idle, Walk, Walk, Idle, Walk over five ticks gives a
        // hider two noises, not three.
        if (animation == AnimationType::Walk && _animations[index] != AnimationType::Walk) {
            if (_isShowEffects && !unit.IsPlayer())
                PlaceFootmark(unit);
            if (unit.IsVictim()) {
                const Vec2 at = unit.Position();
                _gameManager->FireSound({at.x, 0, at.y});
            }
        }
        _animations[index] = animation;
    }
    ReleaseSpentFootmarks();
}

void HearStepsManager::PlaceFootmark(const UnitBody& unit)
{
    const Ref<UI::Pool::ComponentPoolFactory> pool = _gameView->StepsEffectPool;
    const Ref<Object> mark = pool ? pool->Get() : Ref<Object>();
    if (!mark)
        return;
    const Vec2 at = unit.Position();
    mark->SetPosition({at.x, kFootmarkHeight, at.y});
    // The mark's model lies flat in its own frame.
    mark->SetEulerAngles({0, unit.Rotation(), 0});
    if (const Ref<ParticleSystem> effect = mark->Get<ParticleSystem>()) {
        // A pooled mark may still carry particles from its last use, so the effect is cleared
        // before it plays again.
        effect->StopAndClear();
        effect->Play();
    }
    _effects.push_back({mark, Time::time()});
}

void HearStepsManager::ReleaseSpentFootmarks()
{
    const float now = Time::time();
    // Goes backwards because erasing shifts the later entries down; a forward loop would skip the
    // one after each erased mark.
    for (size_t index = _effects.size(); index-- > 0;) {
        // A mark laid at 10.0 is kept at 12.4 and released at 12.5.
        if (_effects[index].mark && now - _effects[index].placedAt < kFootmarkSeconds)
            continue;
        _gameView->StepsEffectPool->Release(_effects[index].mark);
        _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}
