#include "modes/hide_and_seek/level/hear_steps_manager.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/view/door_view.h"
#include "modes/hide_and_seek/view/layers.h"

namespace bonko::HideAndSeek {

void HearStepsManager::OnShow()
{
    _animations.assign(_view->Units.size(), AnimationType::Idle);
    _heardDoors = _view->Doors;
    for (const Ref<DoorView>& door : _heardDoors) {
        if (door)
            door->COLLISION.Add({this, &HearStepsManager::OnDoorCollision});
    }
}

void HearStepsManager::Hide()
{
    StopHearingDoors();
    LevelTickMediator::Hide();
}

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
    if (!_gameManager->Player())
        return;
    for (size_t index = 0; index < _view->Units.size(); ++index) {
        const UnitBody& unit = *_view->Units[index];
        const AnimationType animation = unit.Animation();
        if (animation == AnimationType::Walk && _animations[index] != AnimationType::Walk) {
            if (_isShowEffects && !unit.IsPlayer() && placeMark)
                placeMark(unit);
            if (unit.IsVictim()) {
                const Vec2 at = unit.Position();
                _gameManager->FireSound({at.x, 0, at.y});
            }
        }
        _animations[index] = animation;
    }
}

}
