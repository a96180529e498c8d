#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace bonko {

/// Makes a level walkable. The mesh is baked on first use from the solid box, sphere and capsule colliders below
/// this object that belong to no body: those whose top is level with this object are floor, and those that stand
/// on it are obstacles.
class NavMeshSurface : public Component {
public:
    NavBakeSettings settings;

    /// The mesh that agents walk on: that of the surface enabled last. None without one, or if it baked to nothing.
    static std::shared_ptr<const NavMesh> ActiveMesh();

private:
    void OnEnable() override;
    void OnDisable() override;
    FloorPlan Survey() const;

    std::optional<std::shared_ptr<const NavMesh>> mesh;
};

}
