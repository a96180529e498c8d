/*
 * Keeps the registry as a flat list with at most one entry per type, found by exact match. Putting
 * a type that is already there overwrites its entry in place, so it keeps its turn in
 * ApplyInstall, while a new type goes to the end.
 */
#include "modes/hide_and_seek/injection.h"

#include <algorithm>

#include "base/type_name.h"

namespace bonko::HideAndSeek::Injection {

Context::Context()
{
    entries.reserve(100);
    Install(*this);
}

Context::Context(const Context* parent) : entries(parent->entries)
{
    // Replaces the parent's own entry among the copies. A copied `Injector` still fills from the
    // context it was built with until another is installed here.
    Install(*this);
}

void Context::ApplyInstall()
{
    Injector& injector = Get<Injector>();
    // Injection may install more: a copy keeps the pass to the objects that were there when it started.
    for (const Entry entry : std::vector<Entry>(entries))
        injector.Inject(entry.injectable);
}

void Context::Put(const Entry& entry)
{
    auto same = std::ranges::find(entries, entry.type, &Entry::type);
    if (same != entries.end())
        *same = entry;
    else
        entries.push_back(entry);
}

void Context::Remove(std::type_index type)
{
    std::erase_if(entries, [&](const Entry& entry) { return entry.type == type; });
}

const Context::Entry* Context::Lookup(std::type_index type) const
{
    auto found = std::ranges::find(entries, type, &Entry::type);
    return found != entries.end() ? &*found : nullptr;
}

void* Context::Find(const std::type_info& type) const
{
    if (const Entry* entry = Lookup(type))
        return entry->object;
    throw std::out_of_range("Nothing installed as " + TypeName(type));
}

}
