/*
 * Takes the mode from reading its config through loading a level and the menu to a hide or a seek
 * match. The states pass data on through the context: what one installs, later ones are filled
 * with when they are entered. During a match the one-second tick brings the seeking side into play
 * after a delay and checks for the end. Roles go by index in the level's unit list, so both match
 * states depend on its order.
 */
#include "modes/hide_and_seek/states/game_states.h"

#include <limits>

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/level/hear_steps_manager.h"
#include "modes/hide_and_seek/level/rescue_units_manager.h"
#include "modes/hide_and_seek/level_choice.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/view/camera_follower.h"
#include "modes/hide_and_seek/view/end_game_hud_mediator.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/hud_mediators.h"
#include "modes/hide_and_seek/view/joystick.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/prop_managers.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek::States {

using Config::GameParam;

namespace {

/// Avoidance priorities of the AI units: the seekers of a hide match first.
constexpr int kFirstPriority = 51;

struct LastLevel {
    int scene = -1;
};

/// Waits for the scene to go, then calls on.
Routine WhenUnloaded(Ref<Scene> scene, std::function<void()> then)
{
    // The handle is weak and reads as empty once the scene is gone, which ends the wait.
    co_await WaitUntil{[scene] { return !scene; }};
    then();
}

Vec4 BoundsOf(const std::vector<Vec3>& vertices)
{
    if (vertices.empty())
        return {};
    // The four fields hold smallest x, smallest z, largest x, largest z; height is ignored.
    // Vertices (1, 0, 4) and (-2, 5, 3) start as {1, 4, 1, 4} and end as {-2, 3, 1, 4}.
    Vec4 bounds{vertices[0].x, vertices[0].z, vertices[0].x, vertices[0].z};
    for (const Vec3& at : vertices)
        bounds = {std::min(bounds.x, at.x), std::min(bounds.y, at.z), std::max(bounds.z, at.x),
                  std::max(bounds.w, at.z)};
    return bounds;
}

}

void GameInitializeState::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameStateManager);
    injector.Fill(_context);
}

void GameInitializeState::Initialize()
{
    config = Config::LoadConfig();
    // Must come before the switch, because the load state is filled with the config before its
    // Initialize runs.
    _context->Install(config);
    _gameStateManager->SwitchToState<GameLoadState>();
}

int& GameLoadState::lastLevelLoaded()
{
    // Kept across reloads of the mode scene, so that a random level never repeats the one before.
    return Global<LastLevel>().scene;
}

void GameLoadState::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameView);
    injector.Fill(_config);
    injector.Fill(_context);
    injector.Fill(_gameStateManager);
    injector.Fill(_loadedLevel);
}

void GameLoadState::Initialize()
{
    // A new model for each load, so the time-out flag of the last match is cleared although this
    // state object is reused.
    model = GameModel::Load();
    _context->Install(*model);
    const int scene = ChooseLevelScene(model->Level, lastLevelLoaded());
    // Listens before the load is asked for, so that the event cannot be missed.
    loaded =
        Scenes::onLoaded().Add(Owner(_gameView), [this](Scene& loadedScene, LoadMode) { OnSceneLoaded(loadedScene); });
    Scenes::Load(kHideAndSeekLevels.SceneName(scene), LoadMode::Additive);
}

void GameLoadState::Dispose()
{
    // Also reached from inside OnSceneLoaded, when that switches to the menu. Emptying the id as
    // it is used keeps a repeated Dispose from removing it twice.
    if (loaded)
        Scenes::onLoaded().Remove(*std::exchange(loaded, std::nullopt));
}

void GameLoadState::OnSceneLoaded(Scene& scene)
{
    // GameUnloadState later takes the active scene as the level to unload.
    Scenes::SetActive(scene);
    // Without a mesh the bounds stay all zero.
    if (const auto mesh = NavMeshSurface::ActiveMesh())
        model->LevelBounds = BoundsOf(mesh->vertices());
    if (scene.roots().empty())
        throw std::runtime_error("The level scene " + scene.name + " is empty");
    LevelRoot& level = scene.roots().front()->Require<LevelRoot>();
    PlaceUnits(level);
    _context->Install(level, level.view);
    _loadedLevel->root = level;
    _gameStateManager->SwitchToState<GameMenuState>();
}

void GameLoadState::PlaceUnits(LevelRoot& level)
{
    const auto& templates = _gameView->listUnitViewTemplate;
    if (templates.empty())
        throw std::runtime_error("The mode has no unit templates");
    const auto& points = level.ListCharacterPoint();
    for (size_t index = 0; index < points.size(); ++index) {
        Object& unit = level.object().AddChild("unit");
        // The unit stays inactive until its pose, view and outline materials are set and the level
        // lists it.
        unit.SetActive(false);
        unit.SetPose(points[index]->pose());
        // Templates repeat in turn: with 3 templates and 5 points the units use 0, 1, 2, 0, 1. The
        // check above also keeps this from dividing by zero.
        UnitView& placed = templates[index % templates.size()](unit);
        placed.outlineMaterials = _gameView->OutlineMaterials;
        level.AddUnit(placed);
        unit.SetActive(true);
    }
    // Runs once all units are listed and before a match state hands out roles by index.
    level.SwapCharacterHasMinDistanceToFirstInList();
}

void GameMenuState::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameView);
    injector.Fill(_gameStateManager);
    injector.Fill(_gameConfig);
}

void GameMenuState::Initialize()
{
    _gameView->CameraFollower->ResetToDefaultPosition();
    _gameView->CameraFollower->ZoomTo(_gameConfig->GetValue(GameParam::CameraMenuZoom), 0);
    _gameView->GameHud->object().SetActive(false);
    _gameView->MenuHud->object().SetActive(true);
    _gameView->MenuHud->BtnHide->onClick.Add(_gameView->MenuHud.get(), [this] { OnBtnHideClicked(); });
    _gameView->MenuHud->BtnSeek->onClick.Add(_gameView->MenuHud.get(), [this] { OnBtnSeekClicked(); });
    // Shows the saved level, not the scene's number: level 20 reads "Level 20" though it plays one
    // of the 14 scenes.
    _gameView->MenuHud->TxtLevelName->SetText(fmt::format("Level {}", HideAndSeekDI::CurrentLevel()));
}

void GameMenuState::OnBtnHideClicked()
{
    _gameView->CameraFollower->ZoomTo(_gameConfig->GetValue(GameParam::CameraGameZoom), 1);
    _gameStateManager->SwitchToState<GamePlayHideState>();
}

void GameMenuState::OnBtnSeekClicked()
{
    _gameView->CameraFollower->ZoomTo(_gameConfig->GetValue(GameParam::CameraSeekZoom), 1);
    _gameStateManager->SwitchToState<GamePlaySeekState>();
}

void GameMenuState::Dispose()
{
    _gameView->MenuHud->object().SetActive(false);
    // The state is reused and adds its handlers on each visit; left in place, they would run twice
    // per click after the second one.
    _gameView->MenuHud->BtnHide->onClick.Clear();
    _gameView->MenuHud->BtnSeek->onClick.Clear();
}

void BaseGamePlayState::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameManager);
    injector.Fill(_levelView);
    injector.Fill(_level);
    injector.Fill(_gameView);
    injector.Fill(_timer);
    injector.Fill(_gameStateManager);
    injector.Fill(_gameModel);
    injector.Fill(_injector);
    injector.Fill(_config);
}

void BaseGamePlayState::Initialize()
{
    _gameView->GameHud->object().SetActive(true);
    // Match time is compared with this on each one-second tick: entered at 100 with a delay of 5,
    // the seeking side starts on the first tick after 105.
    _startTime = Time::time() + _config->GetValue(GameParam::GameStartDelayDuration);
    AddMediator(std::make_unique<CagesManager>(), *_gameView);
    AddMediator(std::make_unique<RescueUnitsManager>(), *_levelView);
    AddMediator(std::make_unique<CoinsManager>(), *_levelView);
    _timer->ONE_SECOND_TICK.Add({this, &BaseGamePlayState::OnOneSecondTick});
}

void BaseGamePlayState::Dispose()
{
    _gameView->GameHud->object().SetActive(false);
    // The end screen's mediator is in this list too. Clearing it matters because the state is
    // reused, and old mediators would be unmediated again after the next match.
    for (const auto& mediator : _mediators)
        mediator->Unmediate();
    _mediators.clear();
    _gameView->CameraFollower->SetTarget({});
    _timer->ONE_SECOND_TICK.Remove({this, &BaseGamePlayState::OnOneSecondTick});
    _gameManager->Dispose();
}

void BaseGamePlayState::EndMatch(bool isWin, bool isHider)
{
    // The result is decided once; a tick still running would add another end screen every second.
    // The state itself stays current until something switches away.
    _timer->ONE_SECOND_TICK.Remove({this, &BaseGamePlayState::OnOneSecondTick});
    _gameView->GameHud->object().SetActive(false);
    AddMediator(std::make_unique<EndGameHudMediator>(isWin, isHider), *_gameView->EndGameHud);
}

void GamePlayHideState::Initialize()
{
    BaseGamePlayState::Initialize();
    // Units 0 and 1 are the seekers, 2 is the player and the rest are AI hiders, so a level needs
    // at least three. Priorities follow the index: seekers get 51 and 52, hiders 54 and up.
    for (size_t index = 3; index < _level->Units.size(); ++index) {
        _gameManager->CreateEnemy(*_level->Units[index], true);
        _level->Units[index]->MeshAgent_SetAvoidancePriority(static_cast<int>(index) + kFirstPriority);
    }
    _gameManager->CreatePlayer(*_level->Units[2], true);
    _gameView->CameraFollower->SetTarget(_level->Units[2]->object());
    AddMediator(std::make_unique<GameHudMediator>(true), *_gameView->GameHud);
    AddMediator(std::make_unique<RadarHudMediator>(), *_gameView->GameHud);
    AddMediator(std::make_unique<UnitsHolderHudMediator>(true), *_gameView->UnitsHolderHud);
    AddMediator(std::make_unique<HearStepsManager>(false), *_levelView);
}

void GamePlayHideState::OnOneSecondTick()
{
    if (Time::time() > _startTime) {
        for (int index = 0; index < kCountEnemies; ++index) {
            _gameManager->CreateEnemy(*_level->Units[static_cast<size_t>(index)], false);
            _level->Units[static_cast<size_t>(index)]->MeshAgent_SetAvoidancePriority(index + kFirstPriority);
        }
        // No time exceeds this, so the seekers are created once per match.
        _startTime = std::numeric_limits<float>::max();
    }
    Player::PlayerController* player = _gameManager->Player();
    // Being caught outweighs the time-out: if both happen within the same second, the match is
    // lost.
    const bool caught = player && player->IsDied();
    if (!caught && !_gameModel->IsTimeOut)
        return;
    // A caught player's controls were already stopped by Kill, and playing Idle would wipe the
    // Died animation that IsDied reads.
    if (!caught) {
        player->View().PlayAnimation(AnimationType::Idle);
        player->Dispose();
    }
    EndMatch(!caught, true);
}

void GamePlaySeekState::Initialize()
{
    BaseGamePlayState::Initialize();
    // The stick stays hidden until the delay is over, since no player controller exists before
    // then.
    _gameView->GameHud->Joystick->object().SetActive(false);
    for (size_t index = 1; index < _level->Units.size(); ++index)
        _gameManager->CreateEnemy(*_level->Units[index], true);
    // Unit 0 is the player's seeker. The camera and outline are set on the unit directly, as its
    // controller comes later.
    UnitView& seeker = *_level->Units[0];
    _gameView->CameraFollower->SetTarget(seeker.object());
    seeker.SetOutlined(true);
    AddMediator(std::make_unique<GameHudMediator>(false), *_gameView->GameHud);
    AddMediator(std::make_unique<UnitsHolderHudMediator>(false), *_gameView->UnitsHolderHud);
    AddMediator(std::make_unique<HearStepsManager>(true), *_levelView);
}

void GamePlaySeekState::OnOneSecondTick()
{
    if (Time::time() > _startTime) {
        _gameView->CameraFollower->ZoomTo(_config->GetValue(GameParam::CameraGameZoom), 1);
        _gameManager->CreatePlayer(*_level->Units[0], false);
        _gameView->GameHud->Joystick->object().SetActive(true);
        _startTime = std::numeric_limits<float>::max();
        // The hiders vanish from view when the search starts, not during the delay.
        for (size_t index = 1; index < _level->Units.size(); ++index)
            _level->Units[index]->SetVissible(false);
    }
    // The hiders are created in Initialize, before the first tick can count them. Catching the
    // last one in the second that time runs out still wins.
    const bool allCaught = _gameManager->EnemiesCount() <= 0;
    if (!allCaught && !_gameModel->IsTimeOut)
        return;
    // There is no player yet if the time runs out before the search starts.
    if (Player::PlayerController* player = _gameManager->Player()) {
        player->View().PlayAnimation(AnimationType::Idle);
        player->Dispose();
    }
    EndMatch(allCaught, false);
}

void GameUnloadState::Inject(Injection::Injector& injector)
{
    injector.Fill(_gameView);
    injector.Fill(_gameStateManager);
}

void GameUnloadState::Initialize()
{
    // Taken before the mode's scene is made active, or the wrong scene would be unloaded.
    const Ref<Scene> level = Scenes::active();
    if (const Ref<Scene> mode = Scenes::FindLoaded(_gameView->object().scene().name))
        Scenes::SetActive(*mode);
    Scenes::Unload(level);
    unloading = _gameView->StartRoutine(
        WhenUnloaded(level, [manager = _gameStateManager] { manager->SwitchToState<GameLoadState>(); }));
}

void GameUnloadState::Dispose()
{
    // On the normal path this runs from inside the routine itself, whose callback makes the
    // switch; otherwise it cancels the wait.
    if (unloading)
        std::exchange(unloading, std::nullopt)->Stop();
}

}
