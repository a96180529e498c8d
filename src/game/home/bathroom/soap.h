#pragma once

#include "base/math.h"
#include "engine/core/event.h"
#include "engine/physics/layer_mask.h"
#include "game/home/bathroom/looping_sound.h"

namespace bonko {
class DraggableUI;
class ParticleSystem;
}

namespace bonko::inline BonkoRoomSystem {

/// While its icon is dragged, it follows the finger over the body and leaves a puff of foam every little way.
class Soap : public Component {
public:
    Ref<DraggableUI> draggableSoapIcon;
    /// Moves with the soap.
    Ref<ParticleSystem> foamVfx;
    LayerMask foamAreaMask = 0;
    std::shared_ptr<AudioAsset> rubbingSfx;
    /// At each puff.
    Event<> OnEmit;

    void StopSoap();

private:
    void OnFirstFrame() override { StopSoap(); }
    void OnUpdate() override;
    void OnDisable() override { StopSoap(); }
    void LayFoam(Vec3 point);

    Vec3 lastPosEmitted{0};
    /// In scaled time.
    float lastTimeMove = 0;
    LoopingSound ascRubbing;
};

}
