#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"

namespace bonko::gl {

/// Everything that one camera draws in one frame.
struct View {
    const DrawList& list;
    const Atmosphere& atmosphere;
    Lighting lighting;
    Mat4 projection{1};
    /// From the world to clip space as it is drawn: the list's, unless the view is drawn into a picture of another
    /// size.
    Mat4 toClip = list.viewProjection();
    IVec2 pixels{1};

    bool orthographic() const { return projection[2][3] == 0; }

    /// Its dot product with a world point is the share of fog there, before clamping.
    Vec4 fogPlane() const
    {
        const Vec4 beyondStart(list.forward(), -glm::dot(list.forward(), list.eye()) - atmosphere.fogStart);
        return atmosphere.fog ? beyondStart / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1e-3f) : Vec4(0);
    }
};

}
