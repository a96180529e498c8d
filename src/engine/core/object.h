#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace bonko {

class Scene;

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };
/// Which pose re-parenting leaves as it was.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene, with a transform, children and components. Its scene owns it: hold a `Ref<Object>`.
class Object final : public Transform {
public:
    /// A new root of the scene that is being built, or else of the active scene.
    static Object& Create(std::string name);
    /// A new last child, on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = Vec3(0));

    std::string name;
    std::string tag;
    /// 0 to 31; cameras, contacts and queries filter by it.
    int layer = 0;

    bool activeSelf() const { return selfActive; }
    /// It and all above it are active, and none of them is still being built.
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool active);

    Scene& scene() const;
    Object& root();
    /// Becomes the last child; null makes it a root of its present scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    void SetParent(Object& parent, Keep keep = Keep::WorldPose) { SetParent(&parent, keep); }
    /// True for itself too.
    bool IsWithin(const Object& ancestor) const;
    int childCount() const { return static_cast<int>(childObjects.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const { return *childObjects.at(static_cast<size_t>(index)); }
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// The names from the root down, joined with slashes.
    std::string path() const;

    /// A direct child by name, or a deeper one by "a/b/c"; active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first of that name at any depth, itself included; active or not.
    Ref<Object> FindDescendant(std::string_view name);
    /// As `FindDescendant`, but throws when there is none.
    Object& Descendant(std::string_view name);
    /// Itself and everything below it, parents before children. The visitor must leave the tree as it is.
    void ForEachInTree(const std::function<void(Object&)>& visit, Search search = Search::IncludeInactive);

    /// On an active object the created and enabled hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Start(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)))));
    }
    /// As `Add`, with a chance to set the component's fields before any hook runs.
    template <class T, class SetUp>
    T& AddWith(SetUp&& setUp)
    {
        auto& component = static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
        setUp(component);
        return static_cast<T&>(Start(component));
    }
    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    std::span<const std::unique_ptr<Component>> components() const { return attached; }

    // `T` may be a component class, a base class or an interface. Searches start with this object itself.
    template <class T>
    Ref<T> Get() const
    {
        return Cast<T>(FindComponent(Is<T>));
    }
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const
    {
        const Ref<T> found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    Ref<T> GetInParent(Search search = Search::ActiveOnly) const
    {
        return Cast<T>(FindComponentAbove(Is<T>, search));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const
    {
        return Cast<T>(FindComponentBelow(Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> found;
        ForEachInTree([&found](Object& object) { object.CollectOwn(found); }, search);
        return found;
    }

private:
    friend class Lifecycle;
    using Matcher = bool (*)(Component&);

    explicit Object(std::string name) : name(std::move(name)) {}

    template <class T>
    static bool Is(Component& component)
    {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component)
    {
        return Ref<Component>(component).As<T>();
    }
    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : attached) {
            if (const Ref<T> match = Cast<T>(component.get()))
                found.push_back(match);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    Component& Start(Component& component);
    Component* FindComponent(Matcher matches) const;
    Component* FindComponentAbove(Matcher matches, Search search) const;
    Component* FindComponentBelow(Matcher matches, Search search) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> attached;
    /// Meaningful on a root only.
    Scene* home = nullptr;
    bool selfActive = true;
    bool hierarchyActive = false;
    bool underConstruction = false;
    bool doomed = false;
    bool dying = false;
};

/// Destroys an object with everything below it, or one component, at the end of this frame or of the one in which
/// the scaled delay has passed. Twice, or on none, is harmless.
void Destroy(Ref<Object> object, float delaySeconds = 0);
void Destroy(Ref<Component> component, float delaySeconds = 0);
/// Disables and destroys inside this call. The memory lasts until the end of the frame.
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

}
