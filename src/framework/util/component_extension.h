#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace bonko {

namespace ComponentExtension {

/// The first `T` of each direct child that has one, active or not.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenFirstLayer(const Component& component)
{
    std::vector<Ref<T>> found;
    for (const Object* child : component.object().children()) {
        if (const Ref<T> match = child->Get<T>())
            found.push_back(match);
    }
    return found;
}

/// The first of those, or none.
template <class T>
Ref<T> GetComponentInChildrenFirstLayer(const Component& component)
{
    const std::vector<Ref<T>> found = GetComponentsInChildrenFirstLayer<T>(component);
    return found.empty() ? nullptr : found.front();
}

}

namespace SceneObjectExtension {
/// The object and everything below it.
void SetLayerRecursive(Object& sceneObject, int layer);
}

namespace SceneComponentExtension {
/// Calls after `time` seconds, in a routine of the component; with 0, before it returns.
RoutineHandle StartTimer(Component& component, float time, std::function<void()> action, bool realTime = false);
}

namespace RoutineExtension {
/// The same as `Stop`, which is harmless on an empty handle.
inline void StopIfNotNull(const RoutineHandle& routine)
{
    routine.Stop();
}
}

/// Has no behaviour: it is only something to start routines on.
class RoutineRunner : public Component {};

}
