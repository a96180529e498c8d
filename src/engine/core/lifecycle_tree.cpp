/*
 * Makes objects, links them into the tree and moves them about in it. An object is listed either
 * among its parent's children or among its scene's roots, and `SiblingsOf` picks the list from
 * `parentObject` and `home`. Each change to the links is followed by `Refresh`, which wakes or
 * disables what the new place affects. Components come in two steps: `Attach` gives them their
 * host, and `Start` lets their hooks begin.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <stdexcept>

#include "base/global.h"
#include "base/log.h"

namespace bonko {
namespace {

void RequireAlive(const Object& object)
{
    if (!object.alive())
        throw std::logic_error("\"" + object.name + "\" has been destroyed");
}

Vec3 ScaleWithin(const Object* parent, Vec3 worldScale)
{
    const Vec3 outer = parent ? parent->worldScale() : Vec3(1);
    // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent's scale is 0
    // no local value could give the wanted one, so the axis is left undivided.
    for (int axis = 0; axis < 3; ++axis) {
        if (outer[axis] != 0)
            worldScale[axis] /= outer[axis];
    }
    return worldScale;
}

}

Object& Scene::Create(std::string objectName)
{
    return Global<Lifecycle>().Create(std::move(objectName), *this, nullptr);
}

Object& Lifecycle::Create(std::string name, Scene& scene, Object* parent)
{
    if (parent)
        RequireAlive(*parent);
    // The tree owns it from here; `Bury` takes it back.
    Object& object = *new Object(std::move(name));
    ++objects;
    // The layer is inherited only at creation; a later `Move` leaves it alone.
    object.layer = parent ? parent->layer : 0;
    Link(object, scene, parent);
    Refresh(object);
    Notify(parent, &Component::OnChildrenChanged);
    return object;
}

Object& Lifecycle::Build(std::string name, Scene& scene, Object* parent, const std::function<void(Object&)>& build)
{
    Object& object = Create(std::move(name), scene, parent);
    object.underConstruction = true;
    // `Create` may have made the object active, so it is deactivated again before `build` adds
    // components.
    Refresh(object);
    try {
        build(object);
    } catch (...) {
        // Components that were never created go without an `OnDestroy`.
        DestroyTrees({&object});
        throw;
    }
    object.underConstruction = false;
    Refresh(object);
    return object;
}

void Lifecycle::Build(Scene& scene, const std::function<void(Scene&)>& build)
{
    scene.underConstruction = true;
    Guarded([&] { build(scene); });
    scene.underConstruction = false;
    // All roots are settled before the first hook runs, so hooks may add or remove roots.
    Refresh(scene.rootObjects);
}

void Lifecycle::Move(Object& object, Scene& scene, Object* parent, Keep keep)
{
    RequireAlive(object);
    if (parent)
        RequireAlive(*parent);
    // Read while the old parent still applies, to be restored under the new one.
    const Pose pose = object.pose();
    const Vec3 scale = object.worldScale();
    Object* oldParent = object.parentObject;

    // Must precede `Link`, which overwrites the parent and scene that lead to the old list.
    std::erase(SiblingsOf(object), &object);
    Link(object, scene, parent);
    object.Invalidate();
    object.SkipInterpolation();
    if (keep == Keep::WorldPose) {
        object.SetPose(pose);
        object.SetLocalScale(ScaleWithin(parent, scale));
    }

    Notify(oldParent, &Component::OnChildrenChanged);
    Notify(&object, &Component::OnParentChanged, keep);
    Notify(parent, &Component::OnChildrenChanged);
    Refresh(object);
}

void Lifecycle::Reorder(Object& object, int index)
{
    RequireAlive(object);
    std::vector<Object*>& siblings = SiblingsOf(object);
    // Among four siblings, 9 becomes 3 and -1 becomes 0.
    const int place = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[static_cast<size_t>(place)] == &object)
        return;
    // The place counts in the finished list: moving A to 2 in A B C D gives B C A D.
    std::erase(siblings, &object);
    siblings.insert(siblings.begin() + place, &object);
    Notify(object.parentObject, &Component::OnChildrenChanged);
}

Component& Lifecycle::Attach(Object& object, std::unique_ptr<Component> component)
{
    RequireAlive(object);
    component->host = &object;
    Component& attached = *object.attached.emplace_back(std::move(component));
    // Not guarded, so what `OnAttach` throws reaches the caller. It may attach further components;
    // the reference holds, because the vector moves only the owning pointers.
    attached.OnAttach();
    return attached;
}

void Lifecycle::Start(Component& component)
{
    component.hookState.setUp = true;
    Refresh(component);
}

std::vector<Object*>& Lifecycle::SiblingsOf(Object& object)
{
    return object.parentObject ? object.parentObject->childObjects : object.home->rootObjects;
}

void Lifecycle::Link(Object& object, Scene& scene, Object* parent)
{
    object.parentObject = parent;
    object.home = &scene;
    SiblingsOf(object).push_back(&object);
}

template <class... Args>
void Lifecycle::Notify(Object* object, void (Component::*hook)(Args...), Args... args)
{
    // Index, size and life are checked anew at each step, since a hook may add or remove
    // components or destroy the object. A null object, as for a root's parent, does nothing.
    for (size_t index = 0; object && object->alive() && index < object->attached.size(); ++index)
        Guarded([&] { (*object->attached[index].*hook)(args...); });
}

// The template's body is visible only here, so the form without arguments is instantiated for its
// use in lifecycle_destruction.cpp.
template void Lifecycle::Notify(Object*, void (Component::*)());

}
