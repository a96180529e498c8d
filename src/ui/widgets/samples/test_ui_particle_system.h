#pragma once

#include "base/log.h"
#include "engine/input/input.h"
#include "framework/util/particle_system_extension.h"

namespace bonko::inline Vorlan::inline UI::Example {

/// A demo: the key 1 restarts a particle system, and every frame in which it plays is logged.
class TestUIParticleSystem : public Component {
public:
    Ref<ParticleSystem> particleSystem;

private:
    void OnUpdate() override
    {
        if (Input::KeyDown("1"))
            ParticleSystemExtension::Restart(*particleSystem);
        if (particleSystem->isPlaying())
            Log::Info("Is Playing");
    }
};

}
