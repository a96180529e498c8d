#pragma once

#include "framework/util/look_constraint.h"

namespace bonko {

class LookAtSolver;

/// Hands a point of interest to the solver that turns the head; how strongly it follows is the solver's affair.
/// With no finger down, `Mouse` looks at the middle of the screen.
class HeadConstraint3D : public LookConstraint {
public:
    void SetLookSolver(Ref<LookAtSolver> newLookSolver) { lookSolver = newLookSolver; }

    /// Without one it does nothing.
    Ref<LookAtSolver> lookSolver;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    std::optional<Vec3> PointerPoint(const Camera& view) const override;
};

}
