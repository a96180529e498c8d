#pragma once

#include "engine/render/drawable.h"
#include "engine/render/triangle_batch.h"

#include <functional>

namespace bonko {

/// A soft shadow on the ground under its object, smaller and fainter the higher that is. All share one draw call.
class BlobShadow : public Drawable {
public:
    /// A point on the ground, and which way is up there.
    struct Ground {
        Vec3 point{0};
        Vec3 normal = kUp;
    };

    /// Across and along the way that the object faces, before its scale.
    Vec2 size{1, 1};
    float opacity = 0.3f;
    /// The height above the ground at which it has gone.
    float fadeHeight = 6;
    /// The world height of level ground.
    float groundHeight = 0;
    /// For uneven ground: finds it under a world point. None casts no shadow.
    std::function<std::optional<Ground>(Vec3)> findGround;

    void Draw(DrawList& list) override;

private:
    TriangleBatch patch;
};

}
