#include "framework/fsm/transition.h"

#include "base/log.h"

namespace bonko::inline Vorlan::inline FsmSystem {

TransitionTable::Entry TransitionTable::Find(std::string_view trigger) const
{
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry->name == trigger; });
    return found == entries.end() ? nullptr : *found;
}

bool TransitionTable::Add(Transition transition)
{
    if (Find(transition.name)) {
        Log::Error("Duplicated transition name");
        return false;
    }
    entries.push_back(std::make_shared<const Transition>(std::move(transition)));
    return true;
}

void TransitionTable::AppendTo(std::vector<Transition>& list) const
{
    for (const Entry& entry : entries)
        list.push_back(*entry);
}

}
