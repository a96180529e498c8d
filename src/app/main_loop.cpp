/*
 * Paces the game: it polls events, runs a frame with the time since the last one began, then
 * sleeps until the next is due. Signal handlers only set a flag, which the loop tests before every
 * frame, so quitting takes the ordinary way out.
 */
#include "app/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/platform/display.h"
#include "engine/platform/event_pump.h"

namespace bonko {
namespace {

using Clock = std::chrono::steady_clock;

// Atomic because a signal handler may set it at any point of the loop.
std::atomic<bool> signalled = false;

Clock::duration FramePeriod()
{
    // A target of zero or less means 60. The rate is read anew for each frame, so a change takes
    // effect at once.
    const int rate = Application::targetFrameRate();
    return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : 60);
}

}

void QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { signalled = true; });
}

bool QuitSignalled()
{
    return signalled;
}

void RunMainLoop(Display& display)
{
    EventPump events(display);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;

    for (events.Poll(); !QuitSignalled() && !Application::quitRequested(); events.Poll()) {
        if (Application::paused()) {
            events.Wait();
            // Goes back through Poll and both quit tests, so the game can also be quit while it is
            // paused.
            continue;
        }
        const Clock::time_point now = Clock::now();
        RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

        // Keeps the beat through late wake-ups, but does not hurry to make up for a slow frame.
        nextFrame = std::max(nextFrame + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}
