/*
 * Runs a callback after a delay in a component's routine, and sets the layer of a whole object
 * tree.
 */
#include "framework/util/component_extension.h"

namespace bonko {
namespace {

// The callback is taken by value because the routine can outlive the call that started it; a
// reference could dangle after the wait.
Routine Timer(float time, std::function<void()> action, bool realTime)
{
    if (time != 0 && realTime)
        co_await WaitRealSeconds{time};
    else if (time != 0)
        co_await WaitSeconds{time};
    if (action)
        action();
}

}

void SceneObjectExtension::SetLayerRecursive(Object& sceneObject, int layer)
{
    sceneObject.ForEachInTree([layer](Object& object) { object.layer = layer; });
}

RoutineHandle SceneComponentExtension::StartTimer(Component& component, float time, std::function<void()> action,
                                                  bool realTime)
{
    return component.StartRoutine(Timer(time, std::move(action), realTime));
}

}
