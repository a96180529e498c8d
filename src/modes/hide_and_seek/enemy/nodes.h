#pragma once

#include <optional>

#include "base/math.h"
#include "modes/hide_and_seek/enemy/behaviour_graph.h"
#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/unit_motion.h"

namespace bonko::HideAndSeek {
class GameModel;
class GameManager;
struct LevelView;
}

namespace bonko::HideAndSeek::Enemy {

class EnemyController;

/// Walks somewhere and is done on arrival; stops the agent and stands when it ends either way.
class WalkingNode : public Node {
public:
    void Inject(Injection::Injector& injector) override;
    void Process() override;
    void Dispose() override;

protected:
    void WalkTo(Vec3 destination);

    EnemyController* _enemyController = nullptr;
    bool _meshAgent = false;
};

class PathToNode : public WalkingNode {
public:
    explicit PathToNode(Vec3 position = {}) : _position(position) {}
    void Begin() override { WalkTo(_position); }
    std::string ToString() const override;
    std::string_view ClassName() const override { return "PathToNode"; }
    Vec3 Position() const { return _position; }

private:
    Vec3 _position;
};

/// To a random point on the circle of `_radius` around the unit.
class GoToRandomPointInRadiusNode : public WalkingNode {
public:
    explicit GoToRandomPointInRadiusNode(float radius = 0) : _radius(radius) {}
    void Begin() override;
    std::string ToString() const override;
    std::string_view ClassName() const override { return "GoToRandomPointInRadiusNode"; }

private:
    float _radius;
};

/// To the remembered noise (the world origin when there is none), which stays remembered.
class GoToLastSeePlayerPositionNode : public WalkingNode {
public:
    void Begin() override;
    std::string_view ClassName() const override { return "GoToLastSeePlayerPositionNode"; }
};

/// A seeker goes to the noise it remembers and forgets it, otherwise anywhere in the level; a hider goes anywhere
/// and picks somewhere else while the first unit keeps coming nearer than `MinDistanceToEnemy`.
class PathToRandomPositionNode : public WalkingNode {
public:
    void Inject(Injection::Injector& injector) override;
    void Begin() override;
    void Process() override;
    std::string_view ClassName() const override { return "PathToRandomPositionNode"; }

private:
    Vec3 RandomPointInLevel() const;

    GameModel* _model = nullptr;
    LevelView* _levelView = nullptr;
    const Config::GameConfig* _config = nullptr;
    float _previousDistanceToEnemy = 0;
};

/// Turns by `_angle` degrees at the unit's turning speed, playing "Walk"; either sign, and 0 is done at once.
class RotateByNode : public Node {
public:
    explicit RotateByNode(float angle = 0) : _angle(angle) {}
    void Inject(Injection::Injector& injector) override;
    void Begin() override;
    void Process() override;
    void Dispose() override;
    std::string ToString() const override;
    std::string_view ClassName() const override { return "RotateByNode"; }

private:
    float _angle;
    EnemyController* _enemyController = nullptr;
    std::optional<Turn> _turn;
    float _startTime = 0;
};

/// For `_time` seconds, turns toward the remembered noise at the unit's turning speed.
class RotateToPlayerNode : public TimeNode {
public:
    using TimeNode::TimeNode;
    void Inject(Injection::Injector& injector) override;
    void Process() override;
    std::string_view ClassName() const override { return "RotateToPlayerNode"; }

private:
    GameManager* _gameManager = nullptr;
    EnemyController* _enemyController = nullptr;
};

}
