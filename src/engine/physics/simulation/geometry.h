#pragma once

#include "base/math.h"

namespace bonko::physics {

/// An axis-aligned box.
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Aabb Grown(float margin) const { return {min - margin, max + margin}; }
    /// All that the box covers while it moves by `motion`.
    Aabb Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
    bool Overlaps(const Aabb& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// The world pose of something that has the pose `local` within `frame`.
inline Pose ToWorld(const Pose& frame, const Pose& local)
{
    return {frame.position + frame.rotation * local.position, frame.rotation * local.rotation};
}

/// The pose within `frame` of something that has the pose `world`.
inline Pose ToLocal(const Pose& frame, const Pose& world)
{
    const Quat inverse = glm::conjugate(frame.rotation);
    return {inverse * (world.position - frame.position), inverse * world.rotation};
}

}
