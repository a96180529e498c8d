#pragma once

#include <memory>

#include "modes/common/run_character.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class MeshRenderer;
}

namespace bonko::inline CharacterSystem {

/// Bonko in flight: he flies forward on his own, tumbles, falls under a stronger gravity and hops up when asked.
/// Moves in the physics step.
class FlappyBonko : public RunCharacter {
public:
    /// Units a second.
    float flySpeed = 5;
    /// The upward speed of a hop, in units a second.
    float jumpForce = 10;
    /// Times the world's gravity.
    float gravityScale = 2;
    /// Degrees a second of forward tumble.
    float rotateSpeed = 60;
    /// Its first material is the felt.
    Ref<MeshRenderer> renderer;
    /// May be none.
    std::shared_ptr<AudioAsset> flappingSfx;

    void SetActiveDevilMode(bool active);
    /// He hops in the next physics step; a request while frozen is dropped.
    void WantJump() { wantJump = true; }

private:
    void OnPhysicsStep() override;

    bool wantJump = false;
};

}
