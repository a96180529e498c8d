#pragma once

#include "ui/audio/audio_source_controller.h"

namespace bonko::inline Vorlan::inline AudioSystem {

/// Keeps idle controllers, so that frequent short sounds create no objects.
namespace AudioSourceControllerPool {

/// Idle controllers that a trim leaves.
inline constexpr int maxPool = 20;
/// Unscaled seconds between trims.
inline constexpr float updateInterval = 10;

/// The last one put in, or a new one: active, reset, and in the active scene.
AudioSourceController& GetFromPool();
/// Ignored unless it is stopped.
void PutInPool(Ref<AudioSourceController> controller);
void RemoveFromPool(Ref<AudioSourceController> controller);
/// Destroys the last-listed ones beyond `maxPool`.
void ClearPoolIfMaximum();
void TrimIfDue();

}

namespace AudioSystemUtility {

/// Stops a source and puts back every setting but its clip.
void ResetAudioSource(AudioSource& source);

}

}
