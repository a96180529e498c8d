/*
 * Holds the pause flag, the quit flag and the target frame rate in one global, and hands pausing
 * and shutdown on to the component hooks under all scene roots.
 */
#include "engine/core/application.h"

#include "base/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scenes.h"

namespace bonko::Application {
namespace {

struct State {
    bool paused = false;
    bool quitRequested = false;
    int targetFrameRate = 60;
    Event<bool> onPause;
};

}

bool paused()
{
    return Global<State>().paused;
}

void SetPaused(bool paused)
{
    // The new value is stored first, so hooks and listeners that ask `paused()` already see it.
    if (std::exchange(Global<State>().paused, paused) == paused)
        return;
    Global<Lifecycle>().RunPauseHooks(Scenes::AllRoots(), paused);
    onPause().Invoke(paused);
}

Event<bool>& onPause()
{
    return Global<State>().onPause;
}

void RequestQuit()
{
    Global<State>().quitRequested = true;
}

bool quitRequested()
{
    return Global<State>().quitRequested;
}

void Shutdown()
{
    // The quit hooks walk the living trees, so they must run before the objects go.
    Global<Lifecycle>().RunQuitHooks(Scenes::AllRoots());
    Scenes::DestroyEverything();
    DestroyGlobals();
}

int targetFrameRate()
{
    return Global<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    Global<State>().targetFrameRate = framesPerSecond;
}

}
