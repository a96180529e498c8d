/*
 * Moves copies between two lists: `_instances` holds those handed out, `_pool` the idle ones,
 * taken from the front and returned at the back. Get and Release carry a copy across.
 */
#include "modes/hide_and_seek/view/component_pool.h"

#include <algorithm>

namespace bonko::HideAndSeek::UI::Pool {

void ComponentPoolFactory::OnCreate()
{
    // Copies already handed out are in use, and the release below would take them back.
    if (!_instances.empty())
        return;
    // All are taken before any is released; releasing each at once would hand out the same copy
    // again.
    for (int index = 0; index < _count; ++index)
        Get();
    ReleaseAllInstances();
}

Object& ComponentPoolFactory::Parent(const Ref<Object>& wanted)
{
    return wanted ? *wanted : object();
}

Ref<Object> ComponentPoolFactory::Take()
{
    // Skips idle copies whose object is gone.
    while (!_pool.empty() && !_pool.front())
        _pool.pop_front();
    if (_pool.empty()) {
        if (!_template)
            return {};
        // Made under the content parent, so a new copy needs no move.
        Object& copy = Content().AddChild("instance");
        copy.SetActive(false);
        _template(copy);
        _pool.emplace_back(copy);
    }
    Ref<Object> instance = _pool.front();
    _pool.pop_front();
    return instance;
}

void ComponentPoolFactory::HandOut(const Ref<Object>& instance, int sublingIndex)
{
    // Release moves copies away only when a storage is set, so only a separate one calls for
    // moving them back.
    const bool storedApart = _poolStorage && _poolStorage != _content;
    if (storedApart && instance->parent() != &Content())
        instance->SetParent(Content(), Keep::LocalPose);
    _instances.push_back(instance);
    if (!instance->activeSelf())
        instance->SetActive(true);
    if (instance->siblingIndex() != sublingIndex)
        instance->SetSiblingIndex(sublingIndex);
}

Ref<Object> ComponentPoolFactory::Get(int sublingIndex)
{
    const Ref<Object> instance = Take();
    if (instance)
        HandOut(instance, sublingIndex);
    return instance;
}

void ComponentPoolFactory::Release(const Ref<Object>& instance)
{
    const auto found = std::ranges::find(_instances, instance);
    if (found == _instances.end())
        return;
    // The entry goes before the check, so an empty reference leaves the list without being queued.
    _instances.erase(found);
    if (!instance)
        return;
    instance->SetActive(false);
    if (_poolStorage)
        instance->SetParent(*_poolStorage, Keep::LocalPose);
    _pool.push_back(instance);
}

void ComponentPoolFactory::ReleaseAllInstances()
{
    // Walks a copy of the list, since Release erases from `_instances` and would invalidate the
    // loop.
    for (const Ref<Object>& instance : std::vector(_instances))
        Release(instance);
    _instances.clear();
}

void ComponentPoolFactory::Dispose()
{
    ReleaseAllInstances();
    for (const Ref<Object>& idle : _pool)
        Destroy(idle);
    _pool.clear();
}

void ComponentPoolFactory::PutInstancesToPool()
{
    // Handed-out copies go first, so the next Get reuses them while still active;
    // HideUnusedInstances can then switch off those left over.
    std::deque<Ref<Object>> idle(_instances.begin(), _instances.end());
    for (const Ref<Object>& waiting : _pool) {
        if (std::ranges::find(idle, waiting) == idle.end())
            idle.push_back(waiting);
    }
    _pool = std::move(idle);
    _instances.clear();
}

void ComponentPoolFactory::HideUnusedInstances()
{
    for (const Ref<Object>& idle : _pool) {
        if (idle)
            idle->SetActive(false);
    }
}

}
