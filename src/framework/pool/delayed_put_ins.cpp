/*
 * Holds actions until their delay has passed, in two tables, one on scaled and one on unscaled
 * time, both kept in one global. Adding for a copy overwrites its entry in that table. Running
 * first collects what is due and only then calls the actions, so these may add, cancel or clear
 * entries meanwhile.
 */
#include "framework/pool/delayed_put_ins.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/core/time.h"

namespace bonko::inline Vorlan::inline PoolSystem::DelayedPutIns {
namespace {

struct ActionDelayData {
    double timeStart = 0;
    float delay = 0;
    std::function<void()> action;
    // Grows with each Add, so it gives the order of the requests and tells a replaced entry from
    // the one that was collected.
    std::uint64_t ticket = 0;
};

class DelayTable {
public:
    explicit DelayTable(double (*clock)()) : clock(clock) {}

    void Add(Ref<Entity> copy, std::function<void()> action, float delay)
    {
        entries[copy] = {clock(), delay, std::move(action), ++lastTicket};
    }

    void Remove(Ref<Entity> copy) { entries.erase(copy); }
    void Clear() { entries.clear(); }

    void RunDue()
    {
        const double now = clock();
        needInvoked.clear();
        for (const auto& [copy, entry] : entries) {
            // An entry started at 10 with a delay of 2 is due from 12 on; a delay of 0 is due at
            // the next run.
            if (entry.delay <= now - entry.timeStart)
                needInvoked.emplace_back(entry.ticket, copy);
        }
        // The map has no useful order. Pairs compare by ticket first, and tickets are unique
        // within a table, so this restores the order of the requests.
        std::ranges::sort(needInvoked);

        for (const auto& [ticket, copy] : needInvoked) {
            // The hooks of an earlier put-in may have canceled or replaced this one.
            const auto entry = entries.find(copy);
            // The entry leaves the table before its action runs, so a new request that the action
            // makes for the same copy is not erased with the old one.
            if (entry != entries.end() && entry->second.ticket == ticket)
                Guarded(entries.extract(entry).mapped().action);
        }
    }

private:
    double (*clock)();
    std::unordered_map<Ref<Entity>, ActionDelayData> entries;
    // A member, so that its capacity is reused from run to run.
    std::vector<std::pair<std::uint64_t, Ref<Entity>>> needInvoked;
    std::uint64_t lastTicket = 0;
};

struct Tables {
    DelayTable dictActionDelayTimeScale{Time::preciseTime};
    DelayTable dictActionDelayRealtime{Time::preciseUnscaledTime};
};

DelayTable& TableFor(bool ignoreTimeScale)
{
    return ignoreTimeScale ? Global<Tables>().dictActionDelayRealtime : Global<Tables>().dictActionDelayTimeScale;
}

}

void AddActionDelay(Ref<Entity> copy, std::function<void()> action, float delay, bool ignoreTimeScale)
{
    TableFor(ignoreTimeScale).Add(copy, std::move(action), delay);
}

void RemoveActionDelay(Ref<Entity> copy)
{
    for (const bool ignoreTimeScale : {false, true})
        TableFor(ignoreTimeScale).Remove(copy);
}

void RunDue()
{
    for (const bool ignoreTimeScale : {false, true})
        TableFor(ignoreTimeScale).RunDue();
}

void Clear()
{
    for (const bool ignoreTimeScale : {false, true})
        TableFor(ignoreTimeScale).Clear();
}

}
