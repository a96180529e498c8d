/*
 * Answers questions about the object tree by recursion, upwards through `parentObject` and
 * downwards through `childObjects`, and searches the attached components. Reordering, moving,
 * starting components and destroying are handed to the global `Lifecycle`. The scene is read from
 * the root's `home`, so `scene()` climbs there first. Typed lookups such as `Get<T>` pass a
 * matcher function to the untyped searches here.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "base/global.h"
#include "base/type_name.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scenes.h"

namespace bonko {

Object& Object::Create(std::string name)
{
    return Scenes::receiving().Create(std::move(name));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition)
{
    Object& added = Global<Lifecycle>().Create(std::move(childName), scene(), this);
    added.SetLocalPosition(localPosition);
    return added;
}

void Object::SetActive(bool active)
{
    // Stored first, because `Refresh` is given only the object and not the new value.
    selfActive = active;
    Global<Lifecycle>().Refresh(*this);
}

Scene& Object::scene() const
{
    return parentObject ? parentObject->scene() : *home;
}

Object& Object::root()
{
    return parentObject ? parentObject->root() : *this;
}

void Object::SetParent(Object* parent, Keep keep)
{
    // Leaves the object at its place among its siblings, where a move would make it the last
    // child.
    if (parent == parentObject)
        return;
    // A loop in the parent links would make the upward recursion in `scene()`, `root()` and
    // `path()` endless. `IsWithin` is true for the object itself, so this also refuses an object
    // as its own parent.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("\"" + path() + "\" cannot become a child of itself");
    Global<Lifecycle>().Move(*this, scene(), parent, keep);
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parentObject && parentObject->IsWithin(ancestor));
}

int Object::siblingIndex() const
{
    const auto siblings = parentObject ? parentObject->children() : home->roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index)
{
    Global<Lifecycle>().Reorder(*this, index);
}

std::string Object::path() const
{
    return parentObject ? parentObject->path() + "/" + name : name;
}

Ref<Object> Object::FindChild(std::string_view childPath) const
{
    // For "a/b/c" `slash` is 1: the child "a" is matched and then asked for "b/c". Without a
    // slash, `substr` yields the whole text. The first child whose name matches settles the
    // result; a later sibling of the same name is not tried.
    const size_t slash = childPath.find('/');
    for (Object* candidate : childObjects) {
        if (candidate->name == childPath.substr(0, slash))
            return slash == childPath.npos ? candidate : candidate->FindChild(childPath.substr(slash + 1));
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view wanted)
{
    if (name == wanted)
        return this;
    // Depth first, so a match deep below the first child wins over the second child itself.
    for (Object* candidate : childObjects) {
        if (const Ref<Object> found = candidate->FindDescendant(wanted))
            return found;
    }
    return {};
}

Object& Object::Descendant(std::string_view wanted)
{
    const Ref<Object> found = FindDescendant(wanted);
    if (!found)
        throw std::logic_error("\"" + path() + "\" has no part \"" + std::string(wanted) + "\"");
    return *found;
}

void Object::ForEachInTree(const std::function<void(Object&)>& visit, Search search)
{
    visit(*this);
    for (Object* below : childObjects) {
        if (below->selfActive || search == Search::IncludeInactive)
            below->ForEachInTree(visit, search);
    }
}

// Separate from `Start` so that `AddWith` can set fields in between, before any hook runs.
Component& Object::Attach(std::unique_ptr<Component> component)
{
    return Global<Lifecycle>().Attach(*this, std::move(component));
}

Component& Object::Start(Component& component)
{
    Global<Lifecycle>().Start(component);
    return component;
}

Component* Object::FindComponent(Matcher matches) const
{
    for (const auto& component : attached) {
        if (matches(*component))
            return component.get();
    }
    return nullptr;
}

Component* Object::FindComponentAbove(Matcher matches, Search search) const
{
    for (const Object* link = this; link; link = link->parentObject) {
        // An inactive ancestor is passed over but the climb goes on, so its own parent can still
        // match. The starting object is searched even when inactive.
        if (link != this && !link->selfActive && search == Search::ActiveOnly)
            continue;
        if (Component* found = link->FindComponent(matches))
            return found;
    }
    return nullptr;
}

Component* Object::FindComponentBelow(Matcher matches, Search search) const
{
    if (Component* own = FindComponent(matches))
        return own;
    for (const Object* below : childObjects) {
        // Unlike the upward search, this drops the whole branch: an active grandchild below an
        // inactive child is not found.
        if (!below->selfActive && search == Search::ActiveOnly)
            continue;
        if (Component* found = below->FindComponentBelow(matches, search))
            return found;
    }
    return nullptr;
}

void Object::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error("\"" + path() + "\" has no " + TypeName(type));
}

void Destroy(Ref<Object> object, float delaySeconds)
{
    if (object)
        Global<Lifecycle>().DestroyLater(*object, delaySeconds);
}

void Destroy(Ref<Component> component, float delaySeconds)
{
    if (component)
        Global<Lifecycle>().DestroyLater(*component, delaySeconds);
}

void DestroyNow(Ref<Object> object)
{
    // Tested first, since following an unset or dead `Ref` throws.
    if (object)
        Global<Lifecycle>().DestroyTrees({object.get()});
}

void DestroyNow(Ref<Component> component)
{
    if (component)
        Global<Lifecycle>().DestroyComponent(*component);
}

}
