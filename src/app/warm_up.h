#pragma once

#include <optional>

#include "app/launch.h"
#include "engine/platform/child_process.h"

namespace bonko {

/// The rasteriser compiles a shader for each way that it is drawn the first time it is drawn, 100–200 ms apiece,
/// and keeps what it compiled in a cache on disk. On a machine's first launch that held the first scene's opening
/// frames up by over a second. So the game starts a second copy of itself that draws that scene offscreen while the
/// boot is still waiting on the player and the services, and the game then finds the compiled shaders in the cache.
/// With the cache already warm the copy costs a fraction of a second of another processor.
///
/// Starts the copy, which leads to the same first scene with the same settings and a data folder of its own. Gives
/// none when it cannot start, which only makes a first launch slower.
std::optional<ChildProcess> StartWarmUp(const LaunchOptions& options);

/// The copy's side: plays the boot without drawing, in long steps so that its waits pass at once, then draws the
/// first scene's opening frames into memory and quits. Throws when the first scene never comes.
void PlayWarmUp(LaunchOptions options);

}
