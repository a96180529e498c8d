/*
 * Logs the frame count on creation, then from a routine started in the first-frame hook, which
 * logs, suspends until the next frame and logs again. The update hook polls the key by itself.
 */
#include "ui/window/samples/window_demo.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "ui/window/window_manager.h"

namespace bonko::inline Vorlan::inline WindowSystem {

namespace {

Routine LogFirstFrames()
{
    Log::Info("First frame: {}", Time::frameCount());
    co_await NextFrame{};
    Log::Info("One frame later: {}", Time::frameCount());
}

}

void WindowDemo::OnCreate()
{
    Log::Info("Created in frame: {}", Time::frameCount());
}

void WindowDemo::OnFirstFrame()
{
    StartRoutine(LogFirstFrames());
}

void WindowDemo::OnUpdate()
{
    if (Input::KeyDown("1"))
        WindowManager::OpenWindow("Hello");
}

}
