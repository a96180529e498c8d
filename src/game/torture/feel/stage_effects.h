#pragma once

#include "engine/core/component.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class CameraRig;
}

namespace bonko::inline Thudley {

/// Jolts the camera and the device with every hit, the more the harder it is.
class HitShake : public Component {
public:
    Ref<CameraRig> rig;

    /// From 0 to 1. Jolts do not add up: the strongest holds.
    void Jolt(float strength);

private:
    void OnCreate() override;
    void OnUpdate() override;

    float shake = 0;
};

/// On the loose pieces: the bang as they appear.
class BurstBang : public Component {
public:
    Ref<HitShake> shake;
    std::shared_ptr<AudioAsset> burstSfx;

private:
    void OnEnable() override;
};

/// The sprung platform that carries the ragdoll up out of his box, and bobs on by itself once he has burst.
class SpringLift : public Component {
public:
    Ref<Object> rider;
    std::shared_ptr<AudioAsset> riseSfx;

private:
    void OnLateUpdate() override;

    float secondsEmpty = 0;
    bool risen = true;
};

}
