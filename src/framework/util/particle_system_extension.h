#pragma once

#include "engine/particles/particle_system.h"

namespace bonko::ParticleSystemExtension {

/// Plays it and the systems below it from the start of their cycles. The living particles are left to run out.
inline void Restart(ParticleSystem& particleSystem)
{
    particleSystem.Stop();
    particleSystem.Play();
}

}
