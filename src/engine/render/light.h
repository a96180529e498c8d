#pragma once

#include "base/color.h"
#include "engine/core/component.h"

namespace bonko {

class DrawList;
struct Lighting;

/// Shines along its object's forward axis. The first enabled directional light and the first two spots count.
/// A scene that has no directional light at all, on or off, is lit over the camera's left shoulder.
class Light : public Component {
public:
    enum class Kind { Directional, Spot };

    Kind kind = Kind::Directional;
    Color color;
    float intensity = 1;
    /// A spot's reach, over whose second half it fades.
    float range = 10;
    /// A spot's whole cone, in degrees.
    float spotAngle = 30;

    /// The lights that shine on what a camera sees.
    static Lighting Gather(const DrawList& view);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}
