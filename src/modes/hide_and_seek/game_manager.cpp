/*
 * Makes and ends the controllers that drive units, and passes catches, rescues, coins and noises
 * on as events. An AI controller starts in `_enemies` and moves to `_caught` when its unit is
 * caught; a rescue builds a new controller instead of reviving the old one. Inject has to run
 * before any unit is created, since the context and injector pointers are null until then.
 */
#include "modes/hide_and_seek/game_manager.h"

#include <algorithm>

#include "modes/hide_and_seek/enemy/enemy_controller.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/unit_body.h"

namespace bonko::HideAndSeek {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Inject(Injection::Injector& injector)
{
    injector.Fill(_injector);
    injector.Fill(_context);
}

void GameManager::CreatePlayer(UnitBody& unit, bool isVictim)
{
    _player = std::make_unique<Player::PlayerController>(*_context, unit);
    _injector->Inject(_player.get());
    _player->Live(isVictim);
    unit.SetPlayer(true);
}

void GameManager::CreateEnemy(UnitBody& unit, bool isVictim)
{
    auto enemy = std::make_unique<Enemy::EnemyController>(unit, *_context);
    _injector->Inject(enemy.get());
    // Taken before the move empties `enemy`. It stays valid when the vector grows, because the
    // vector holds pointers.
    Enemy::EnemyController& controller = *enemy;
    _enemies.push_back(std::move(enemy));
    controller.Live(isVictim);
    unit.SetPlayer(false);
}

void GameManager::Kill(UnitBody& unit)
{
    // Listeners run while the controller is still in place, so EnemiesCount read there still
    // includes the unit.
    UNIT_KILLED.Invoke(&unit);
    if (_player && &_player->View() == &unit) {
        _player->Kill();
        unit.MeshAgent_SetEnable(false);
        unit.PlayCatchSfx();
        return;
    }
    auto found = std::ranges::find_if(_enemies, [&](const auto& enemy) { return &enemy->View() == &unit; });
    if (found == _enemies.end())
        throw std::logic_error("Caught a unit that no controller drives");
    // Moved before its Kill, so EnemiesCount is already one lower during that call; the erase then
    // drops only the emptied pointer.
    _caught.push_back(std::move(*found));
    _enemies.erase(found);
    _caught.back()->Kill();
    unit.MeshAgent_SetEnable(false);
    unit.PlayCatchSfx();
}

void GameManager::Rescue(UnitBody& unit)
{
    if (_player && &_player->View() == &unit)
        return;
    UNIT_RESCUED.Invoke(&unit);
    // Saved across CreateEnemy, so that whatever going live does to the visibility is undone.
    const bool visible = unit.IsVissible();
    CreateEnemy(unit, true);
    unit.SetVissible(visible);
    unit.MeshAgent_SetEnable(true);
    unit.PlayRescueSfx();
}

void GameManager::CollectCoin(UnitBody* unit, int value)
{
    COINS_COLLECTED.Invoke(unit, value);
}

void GameManager::FireSound(Vec3 position)
{
    UNIT_SOUND.Invoke(position);
}

void GameManager::Dispose()
{
    for (const auto& enemy : _enemies)
        enemy->Dispose();
    _caught.insert(_caught.end(), std::make_move_iterator(_enemies.begin()), std::make_move_iterator(_enemies.end()));
    _enemies.clear();
    if (_player)
        _player->Dispose();
}

}
