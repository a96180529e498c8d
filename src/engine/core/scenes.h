#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace bonko {

/// Places a scene's objects. No hook runs until it has returned.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode { Single, Additive };

/// An asynchronous load. Await it as `co_await *load`.
struct SceneLoad {
    /// 0, then 0.9 until it is activated, then 1.
    float progress = 0;
    /// While false the load stays at 0.9, and so do those asked for after it.
    bool allowActivation = true;

    bool done() const { return progress >= 1; }
    bool keepWaiting() const { return !done(); }
};

namespace Scenes {

/// Build indices count from 0 in the order of registration. Registering a name again replaces its builder.
void Register(std::string name, SceneBuilder build);
bool Exists(std::string_view name);
std::vector<std::string> registeredNames();
/// Runs once: after the first loaded scene's created hooks and before its first frames.
void AddStartupHook(std::function<void()> hook);

/// Loads at the start of the next frame. An unknown scene logs an error and gives false.
bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
bool Load(int buildIndex, LoadMode mode = LoadMode::Single);
/// An unknown scene logs an error and gives none.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Unloads at the start of the next frame; harmless when it is gone by then, or is the only scene.
void Unload(Ref<Scene> scene);
/// Raised after a scene's created hooks and before its first frames.
Event<Scene&, LoadMode>& onLoaded();

/// Before the first load it is an empty scene without a name.
Scene& active();
void SetActive(Scene& scene);
/// Where new root objects go: the scene that is being built, or else the active one.
Scene& receiving();
Ref<Scene> FindLoaded(std::string_view name);

/// Makes the object a root that survives scene loads.
void KeepAcrossLoads(Object& object);
/// Makes the object a root of that scene.
void MoveTo(Object& object, Scene& scene);

/// The roots of the loaded scenes in load order, then the kept ones.
std::vector<Object*> AllRoots();
/// Every object, parents before children. The visitor must leave the tree as it is.
void ForEachObject(const std::function<void(Object&)>& visit, Search search = Search::ActiveOnly);
int objectCount();

Ref<Object> Find(std::string_view name, Search search = Search::ActiveOnly);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly)
{
    std::vector<Ref<T>> found;
    for (Object* root : AllRoots()) {
        if (!root->activeSelf() && search == Search::ActiveOnly)
            continue;
        for (const Ref<T>& component : root->GetAllInChildren<T>(search))
            found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly)
{
    const std::vector<Ref<T>> found = FindComponents<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

// For the frame loop.
void CarryOutRequests();
void DestroyEverything();

}

}
