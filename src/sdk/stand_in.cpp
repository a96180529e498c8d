#include "sdk/stand_in.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/core/frame.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace bonko::StandIn {
namespace {

class Answers {
public:
    void Add(float dueTime, std::function<void()> answer) { waiting.emplace(dueTime, std::move(answer)); }

private:
    void GiveThoseDue()
    {
        // Taken out first, so that whatever an answer asks in turn waits for another frame.
        const auto firstNotDue = waiting.upper_bound(Time::realTime());
        const std::vector<std::pair<float, std::function<void()>>> due(waiting.begin(), firstNotDue);
        waiting.erase(waiting.begin(), firstNotDue);
        for (const auto& [dueTime, answer] : due)
            Guarded(answer);
    }

    // Sorted by due time, and equal times keep the order in which they were added.
    std::multimap<float, std::function<void()>> waiting;
    // Declared after the map, so the map exists before the hook and outlives it.
    PhaseHook hook{Phase::Input, [this] { GiveThoseDue(); }};
};

}

bool available()
{
    return Settings::Get("services")["available"].As<bool>();
}

void Answer(std::function<void()> answer, Owner owner)
{
    const float latency = Settings::Get("services")["latencySeconds"].As<float>();
    Global<Answers>().Add(Time::realTime() + latency, Owned(owner, std::move(answer)));
}

}
