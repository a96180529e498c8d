/*
 * Guards a service's start so that it runs once, and bounds how long others wait for it. Whoever
 * gets true from Begin must later call Finish, which finishes the token that others wait for.
 */
#include "services/one_time_init.h"

#include "engine/core/time.h"

namespace bonko::inline Vorlan {
namespace {

/// The frames right after a load are long, and would eat the time allowed.
constexpr int kFramesBeforeTiming = 5;

}

bool OneTimeInit::Begin()
{
    if (progress == InitStatus::NotInit) {
        progress = InitStatus::Initing;
        Log::Info("{} init...", serviceName);
        return true;
    }
    if (progress == InitStatus::Initing)
        Log::Info("{} initing before", serviceName);
    else
        Log::Info("{} init {} before", serviceName, progress == InitStatus::InitSuccess ? "success" : "failed");
    return false;
}

void OneTimeInit::Finish(InitStatus result)
{
    // Stored first, so that code woken by the token already reads the final status.
    progress = result;
    outcome.SetResult(result);
}

Routine WaitForServiceAtMost(WaitTokenBase token, float secondsTimeout)
{
    for (int frame = 0; frame < kFramesBeforeTiming; ++frame)
        co_await EndOfFrame{};
    // The clock starts here, so the wait lasts the first five frames even for a finished token or
    // a timeout of 0.
    const float start = Time::unscaledTime();
    while (token.IsUnfinished() && Time::unscaledTime() - start < secondsTimeout)
        co_await NextFrame{};
}

}
