#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace bonko {
class Camera;
}

namespace bonko::prototype {

/// Puts the chosen weapon where the finger touches the ground, drags it along and lets go of it with the finger.
class control : public Component {
public:
    /// From the scene's manager, by weapon number.
    std::vector<Prefab<>> atkObj;
    int objNum = 0;
    /// The weapon being held.
    Ref<Object> atkObjTemp;
    Ref<Camera> cameraObj;
    /// Above the ground, so that what is held is seen whole.
    float holdHeight = 0.35f;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::optional<Vec3> GroundUnderFinger() const;
    void Release();
};

}
