#pragma once

#include "engine/physics/layer_mask.h"
#include "game/home/bathroom/looping_sound.h"

namespace bonko {
class DraggableUI;
class ParticleSystem;
class SphereCollider;
}

namespace bonko::inline BonkoRoomSystem {

/// While its icon is dragged, it follows the finger and runs. Water on the body makes the foam age faster.
class Shower : public Component {
public:
    Ref<DraggableUI> draggableIcon;
    Ref<ParticleSystem> foamVfx;
    Ref<ParticleSystem> waterVfx;
    std::shared_ptr<AudioAsset> waterSfx;
    /// Where the water falls.
    std::vector<Ref<SphereCollider>> listSphereColliderSensor;
    LayerMask bodyToShowerMask = 0;

    void StopShower();

private:
    void OnUpdate() override;
    void OnDisable() override { StopShower(); }
    void FollowPointer();
    bool WaterTouchesBody() const;

    LoopingSound ascWater;
};

}
