#pragma once

#include "engine/core/component.h"
#include "framework/streams/global_stream.h"

namespace bonko {
class ParticleSystem;
class Rigidbody;
}

namespace bonko::inline Thudley {

class RagdollCharacter;

/// Keeps the ragdoll alive to look at: he sways and waves, watches the finger, flashes and winces at every hit, and
/// looks the worse for wear as his hit points go.
class RagdollActing : public Component {
public:
    Ref<RagdollCharacter> character;
    /// Each shows one of its children at a time.
    Ref<Object> eyes;
    Ref<Object> mouth;
    std::array<Ref<Object>, 2> pupils;
    /// These are knocked about by a hit.
    Ref<Object> glasses;
    Ref<Object> tufts;
    Ref<Rigidbody> head;
    Ref<Rigidbody> wavingHand;
    /// Circles his head when he is nearly done for.
    Ref<Object> dizzyStars;

private:
    struct Face {
        std::string_view eyes;
        std::string_view mouth;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnHit(const OnWeaponHitData& hit);

    float health() const;
    Face ChooseFace() const;
    void WatchFinger();
    void ShowRecoil();

    float secondsSinceHit = 0;
    float secondsSinceFlash = 0;
    int hits = 0;
    /// The side that he was last hit on: -1 or 1.
    float hitSide = 1;
};

}
