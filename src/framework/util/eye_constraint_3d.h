#pragma once

#include <vector>

#include "framework/util/look_constraint.h"

namespace bonko {

/// Turns eye bones towards a point of interest, all in parallel. With no finger down, `Mouse` looks at the viewer.
class EyeConstraint3D : public LookConstraint {
public:
    void SetListEye(std::vector<Ref<Object>> newListEye) { listEye = std::move(newListEye); }
    /// In world space; zero with no eyes.
    Vec3 CalculateAllEyeAvgPos() const;

    std::vector<Ref<Object>> listEye;
    /// Added to the finger's point.
    Vec3 lookOffset{0};

private:
    void OnEnable() override { Snap(); }
    void OnUpdate() override;
    std::optional<Vec3> PointerPoint(const Camera& view) const override;
};

}
