#include "modes/hide_and_seek/view/component_pool.h"

#include <algorithm>

#include "engine/core/object.h"

namespace bonko::HideAndSeek::UI::Pool {

void ComponentPoolFactory::OnCreate()
{
    if (!_instances.empty())
        return;
    for (int index = 0; index < _count; ++index)
        Get();
    ReleaseAllInstances();
}

Object& ComponentPoolFactory::Parent(const Ref<Object>& wanted)
{
    return wanted ? *wanted : object();
}

Ref<Object> ComponentPoolFactory::Get()
{
    if (_pool.empty()) {
        if (!_template)
            return {};
        Object& copy = Parent(_content).AddChild("instance");
        copy.SetActive(false);
        _template(copy);
        _pool.emplace_back(copy);
    }
    Ref<Object> instance = _pool.front();
    _pool.pop_front();
    if (!instance)
        return Get();
    if (instance->parent() != &Parent(_content))
        instance->SetParent(Parent(_content), Keep::LocalPose);
    _instances.push_back(instance);
    instance->SetActive(true);
    return instance;
}

void ComponentPoolFactory::Release(const Ref<Object>& instance)
{
    const auto found = std::ranges::find(_instances, instance);
    if (found == _instances.end())
        return;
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
    for (const Ref<Object>& instance : std::vector(_instances))
        Release(instance);
    _instances.clear();
}

}
