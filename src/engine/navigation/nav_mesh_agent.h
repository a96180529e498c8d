#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace bonko {

/// Keeps its object on the active navigation mesh, at the height that it has, and walks it to a destination. An
/// object that is moved through its transform slides along the mesh's edges. Agents move after all update hooks.
class NavMeshAgent : public Component {
public:
    /// Units a second, degrees a second, and units a second squared.
    float speed = 3.5f;
    float angularSpeed = 120;
    float acceleration = 8;
    /// The room that it wants among other agents. Walls are kept at the mesh's own distance.
    float radius = 0.4f;
    /// Of two agents that meet, the one with the greater number gives way.
    int avoidancePriority = 50;
    /// It keeps its path but does not follow it.
    bool isStopped = false;

    /// Heads for the nearest point to `point` that it can reach.
    void SetDestination(Vec3 point);
    /// The path to a new destination is worked out in the agent's next move.
    bool pathPending() const { return pending; }
    /// Along the path: infinite while that is pending, and exactly 0 on arrival and without a destination.
    float remainingDistance() const;

private:
    struct Crowd;

    void OnEnable() override;
    void OnDisable() override;

    void Forget();
    void FollowTransform(const std::shared_ptr<const NavMesh>& active);
    void GiveWay(std::span<NavMeshAgent* const> agents, float seconds);
    void Walk(float seconds);
    void SlideTo(Vec3 point);
    Vec3 Heading() const;

    /// The mesh that `location` is on.
    std::shared_ptr<const NavMesh> mesh;
    NavMesh::Location location;

    std::optional<Vec3> destination;
    /// The corners still to go, the next one last.
    std::vector<Vec3> corners;
    bool pending = false;
    bool offPath = false;
    float pace = 0;
};

}
