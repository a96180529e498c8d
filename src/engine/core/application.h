#pragma once

#include "engine/core/event.h"

/// The run as a whole: pausing, quitting and pacing.
namespace bonko::Application {

bool paused();
/// Tells every active component, then `onPause`. Does nothing when the state is that already.
void SetPaused(bool paused);
Event<bool>& onPause();

/// Asks the main loop to end after this frame.
void RequestQuit();
bool quitRequested();
/// Runs the quit hooks, destroys every object and then every global. Whatever is used next starts afresh.
void Shutdown();

/// Frames a second that the main loop sleeps to.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}
