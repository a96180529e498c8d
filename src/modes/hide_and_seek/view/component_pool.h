#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bonko::HideAndSeek::UI::Pool {

/// What a pool offers its users. The typed `Get<T>` and `Release<T>` sit on the pool itself, as members that are
/// templates cannot be virtual.
class IComponentPoolFactory {
public:
    virtual ~IComponentPoolFactory() = default;

    /// The parent of handed-out copies.
    virtual Object& Content() = 0;
    virtual int CountInstances() const = 0;
    virtual Ref<Object> Get(int sublingIndex) = 0;
    virtual void Release(const Ref<Object>& instance) = 0;
    virtual void ReleaseAllInstances() = 0;
    virtual void Dispose() = 0;
};

/// Copies of one template, made ahead and handed out again and again: cages, coin sparks and footmarks.
class ComponentPoolFactory : public Component, public IComponentPoolFactory {
public:
    /// Fills a new, inactive object as a copy of the template.
    std::function<void(Object&)> _template;
    int _count = 0;
    /// Where handed-out copies go, and where idle ones wait.
    Ref<Object> _content, _poolStorage;

    /// The oldest idle copy, made when none is left, active under the content parent at that place among its
    /// siblings; by default after the ones already handed out.
    Ref<Object> Get(int sublingIndex) override;
    Ref<Object> Get() { return Get(CountInstances()); }
    /// As `Get`, returning the copy's component of type T; none when it has no such component.
    template <class T>
    Ref<T> Get(int sublingIndex)
    {
        const Ref<Object> instance = Take();
        if (!instance)
            return {};
        const Ref<T> component = instance->Get<T>();
        if (component)
            HandOut(instance, sublingIndex);
        return component;
    }
    template <class T>
    Ref<T> Get()
    {
        return Get<T>(CountInstances());
    }
    /// Takes back a copy that was handed out; anything else is ignored.
    void Release(const Ref<Object>& instance) override;
    template <class T>
    void Release(const Ref<T>& component)
    {
        if (component)
            Release(Ref<Object>(component->object()));
    }
    void ReleaseAllInstances() override;
    /// Releases everything, then destroys every idle copy.
    void Dispose() override;
    /// Counts every handed-out copy as idle again, oldest first, leaving each where and as it is.
    void PutInstancesToPool();
    /// Switches off every idle copy.
    void HideUnusedInstances();

    Object& Content() override { return Parent(_content); }
    int CountInstances() const override { return static_cast<int>(_instances.size()); }

private:
    void OnCreate() override;
    Object& Parent(const Ref<Object>& wanted);
    /// The oldest idle copy, out of the queue; a new copy when none waits.
    Ref<Object> Take();
    void HandOut(const Ref<Object>& instance, int sublingIndex);

    std::vector<Ref<Object>> _instances;
    std::deque<Ref<Object>> _pool;
};

}
