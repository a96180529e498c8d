#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace bonko::HideAndSeek::UI::Pool {

/// Copies of one template, made ahead and handed out again and again: cages, coin sparks and footmarks.
class ComponentPoolFactory : public Component {
public:
    /// Fills a new, inactive object as a copy of the template.
    std::function<void(Object&)> _template;
    int _count = 0;
    /// Where handed-out copies go, and where idle ones wait.
    Ref<Object> _content, _poolStorage;

    /// An idle copy, made when none is left, active under the content parent.
    Ref<Object> Get();
    /// Takes back a copy that was handed out; anything else is ignored.
    void Release(const Ref<Object>& instance);
    void ReleaseAllInstances();
    int CountInstances() const { return static_cast<int>(_instances.size()); }

private:
    void OnCreate() override;
    Object& Parent(const Ref<Object>& wanted);

    std::vector<Ref<Object>> _instances;
    std::deque<Ref<Object>> _pool;
};

}
