/*
 * Keeps pooled props in step with the match. Cages follow the killed and rescued events, while
 * coins are tested against unit colliders in the post-tick step. Both managers remember what they
 * took from a pool and give it back later: a cage on rescue, a spark once its particles have died,
 * and whatever is left when the manager hides.
 */
#include "modes/hide_and_seek/view/prop_managers.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/view/coin_view.h"
#include "modes/hide_and_seek/view/component_pool.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {

using Config::GameParam;

namespace {

/// How far a unit's collider reaches from its ground position, and above the ground.
constexpr float kUnitReach = 2;

// Measures on the ground plane, so a difference in height never rules a unit out. With a radius of
// 1, a unit up to 3 away still counts as near.
bool AnyUnitNear(const LevelRoot& level, Vec3 at, float radius)
{
    return std::ranges::any_of(level.Units, [&](const Ref<UnitView>& unit) {
        const Vec3 position = unit->object().position();
        return glm::distance(Vec2(position.x, position.z), Vec2(at.x, at.z)) <= radius + kUnitReach;
    });
}

UnitView* ViewOf(UnitBody* unit)
{
    return dynamic_cast<UnitView*>(unit);
}

}

void CagesManager::Show()
{
    _gameManager->UNIT_KILLED.Add({this, &CagesManager::OnKilled});
    _gameManager->UNIT_RESCUED.Add({this, &CagesManager::OnRescued});
}

void CagesManager::Hide()
{
    for (const auto& [unit, cage] : _cagesMap)
        _view->CagesPool->Release(cage);
    _cagesMap.clear();
    _gameManager->UNIT_KILLED.Remove({this, &CagesManager::OnKilled});
    _gameManager->UNIT_RESCUED.Remove({this, &CagesManager::OnRescued});
}

void CagesManager::OnKilled(UnitBody* unit)
{
    UnitView* view = ViewOf(unit);
    const Ref<Object> cage = _view->CagesPool->Get();
    if (!view || !cage)
        return;
    cage->SetParent(view->object(), Keep::LocalPose);
    // A cage from the pool can still carry the pose of its last use, and the parenting keeps the
    // local pose, so it is reset to sit at the unit's own origin.
    cage->SetLocalPosition(Vec3(0));
    cage->SetLocalEulerAngles(Vec3(0));
    cage->SetLocalScale(1.0f);
    _cagesMap.emplace_back(unit, cage);
}

void CagesManager::OnRescued(UnitBody* unit)
{
    const auto found = std::ranges::find(_cagesMap, unit, &std::pair<UnitBody*, Ref<Object>>::first);
    // A unit that was given no cage has no entry here, and its rescue changes nothing.
    if (found == _cagesMap.end())
        return;
    _view->CagesPool->Release(found->second);
    _cagesMap.erase(found);
}

void CoinsManager::Inject(Injection::Injector& injector)
{
    LevelTickMediator::Inject(injector);
    injector.Fill(_config);
    injector.Fill(_gameView);
    injector.Fill(_level);
}

void CoinsManager::OnPostTick()
{
    const float radius = _config->GetValue(GameParam::CoinRadius);
    for (const Ref<CoinView>& coin : _level->Coins) {
        if (!coin || !coin->enabled())
            continue;
        const Vec3 at = coin->object().position();
        // Only a unit's collider can take a coin, so a coin that no unit is near asks the physics nothing.
        if (!AnyUnitNear(*_level, at, radius))
            continue;
        for (const Ref<Collider>& collider : Physics::OverlapSphere(at, radius)) {
            // The unit is looked up on the collider's own object, so walls and colliders on a
            // unit's child objects are passed over.
            const Ref<UnitView> unit = collider->object().Get<UnitView>();
            if (!unit)
                continue;
            coin->shouldPlayCollectSfx = unit->IsPlayer();
            coin->Collect();
            if (const Ref<Object> spark = _gameView->SparksEffectPool->Get()) {
                spark->SetPosition(at);
                if (const Ref<ParticleSystem> effect = spark->Get<ParticleSystem>()) {
                    // A reused spark may hold particles from its last run; clearing them makes the
                    // burst start afresh.
                    effect->StopAndClear();
                    effect->Play();
                }
                _effects.push_back(spark);
            }
            _gameManager->CollectCoin(unit.get(), coin->Value);
            if (unit->IsVictim())
                _gameManager->FireSound(at);
        }
    }
    // Walks from the end so that an erase moves only entries already checked. The test before the
    // decrement also ends the loop at index 0 without wrapping round, and skips an empty list.
    for (size_t index = _effects.size(); index-- > 0;) {
        const Ref<ParticleSystem> effect =
            _effects[index] ? _effects[index]->Get<ParticleSystem>() : Ref<ParticleSystem>();
        // A spark that has no particle system counts as finished and is released at once.
        if (effect && effect->IsAlive())
            continue;
        _gameView->SparksEffectPool->Release(_effects[index]);
        _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void CoinsManager::Hide()
{
    for (const Ref<Object>& spark : _effects)
        _gameView->SparksEffectPool->Release(spark);
    _effects.clear();
    LevelTickMediator::Hide();
}

}
