/*
 * Keeps the registered scene builders, the loaded scenes and the requests to change them. Load,
 * LoadAsync and Unload only queue; CarryOutRequests works the queues off through UnloadNow and
 * Activate, so scenes change at one point of the frame. All of it shares one global Stage, while
 * Lifecycle builds, moves and destroys the objects. Searches walk the roots of the loaded scenes
 * and then those of the kept scene, which neither loads nor unloads empty.
 */
#include "engine/core/scenes.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "base/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/resources.h"
#include "engine/platform/memory.h"

namespace bonko::Scenes {
namespace {

constexpr float kReadyProgress = 0.9f;

struct Registration {
    std::string name;
    SceneBuilder build;
};

struct Request {
    int buildIndex;
    LoadMode mode;
    std::shared_ptr<SceneLoad> operation;
};

// The unnamed first scene gives active something to point at before anything is loaded. The kept
// scene stands apart from the loaded list, so a Single load does not clear it.
struct Stage {
    Stage() { active = loaded.emplace_back(std::make_unique<Scene>()).get(); }

    std::vector<Registration> registered;
    std::vector<std::function<void()>> startupHooks;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene kept{"Kept Across Loads"};
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<Request> syncRequests;
    std::deque<Request> asyncRequests;
    std::vector<Ref<Scene>> unloadRequests;
    Event<Scene&, LoadMode> onLoaded;
};

Stage& stage()
{
    return Global<Stage>();
}

int IndexOf(std::string_view name)
{
    const auto& registered = stage().registered;
    const auto found = std::ranges::find(registered, name, &Registration::name);
    return found == registered.end() ? -1 : static_cast<int>(found - registered.begin());
}

int IndexOrComplain(std::string_view name)
{
    const int index = IndexOf(name);
    if (index < 0)
        Log::Error("Unknown scene \"{}\"", name);
    return index;
}

std::vector<Object*> RootsOf(const std::vector<Scene*>& scenes)
{
    std::vector<Object*> roots;
    for (const Scene* scene : scenes)
        roots.insert(roots.end(), scene->roots().begin(), scene->roots().end());
    return roots;
}

std::vector<Scene*> LoadedScenes()
{
    std::vector<Scene*> scenes;
    for (const auto& scene : stage().loaded)
        scenes.push_back(scene.get());
    return scenes;
}

std::vector<Scene*> AllScenes()
{
    std::vector<Scene*> scenes = LoadedScenes();
    scenes.push_back(&stage().kept);
    return scenes;
}

void Empty(const std::vector<Scene*>& scenes)
{
    // Again and again, because a dying object may leave a new one behind.
    for (auto roots = RootsOf(scenes); !roots.empty(); roots = RootsOf(scenes)) {
        Global<Lifecycle>().DestroyTrees(roots);
        // Each round frees what it destroyed before looking for roots again; the loop ends only
        // when a round leaves none.
        Global<Lifecycle>().FreeDestroyed();
    }
}

void Activate(const Request& request)
{
    // A copy, because a builder may register further scenes and so move the vector's elements.
    const Registration registration = stage().registered[static_cast<size_t>(request.buildIndex)];
    if (request.mode == LoadMode::Single) {
        Empty(LoadedScenes());
        stage().loaded.clear();
    }
    Scene& scene = *stage().loaded.emplace_back(std::make_unique<Scene>(registration.name, request.buildIndex));
    if (request.mode == LoadMode::Single)
        stage().active = &scene;

    const auto start = std::chrono::steady_clock::now();
    // From here receiving gives this scene, so new root objects land in it even when an additive
    // load leaves another scene active.
    stage().building = &scene;
    Global<Lifecycle>().Build(scene, registration.build);
    stage().building = nullptr;
    scene.buildMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    // What only the scenes that went used is loaded again if they come back, rather than kept for good. The scene that
    // went and the parsing and meshing that made this one leave much freed memory behind.
    if (request.mode == LoadMode::Single)
        Resources::LetGoOfUnused();
    ReturnFreedMemory();

    // Set before the event, so that a listener already sees the load as done.
    if (request.operation)
        request.operation->progress = 1;
    stage().onLoaded.Invoke(scene, request.mode);
    // The list is taken out first: each hook runs once, and one added by a hook waits for the next
    // activation.
    for (const auto& hook : std::exchange(stage().startupHooks, {}))
        Guarded(hook);
}

void UnloadNow(Scene& scene)
{
    auto& loaded = stage().loaded;
    // The last loaded scene stays, so there is a front one left to become active below.
    if (loaded.size() < 2 || &scene == &stage().kept)
        return;
    Empty({&scene});
    const bool wasActive = stage().active == &scene;
    std::erase_if(loaded, [&](const auto& candidate) { return candidate.get() == &scene; });
    if (wasActive)
        stage().active = loaded.front().get();
}

void AdvanceAsyncRequests()
{
    auto& requests = stage().asyncRequests;
    if (!requests.empty()) {
        // Copied, since pop_front destroys the original while Activate still needs it.
        const Request first = requests.front();
        if (first.operation->progress >= kReadyProgress && first.operation->allowActivation) {
            requests.pop_front();
            Activate(first);
        }
    }
    for (const Request& request : requests)
        request.operation->progress = kReadyProgress;
}

std::vector<Ref<Object>> FindAll(const std::string Object::*field, std::string_view value, Search search)
{
    std::vector<Ref<Object>> found;
    ForEachObject(
        [&](Object& object) {
            if (object.*field == value)
                found.push_back(object);
        },
        search);
    return found;
}

Ref<Object> First(const std::vector<Ref<Object>>& objects)
{
    return objects.empty() ? Ref<Object>() : objects.front();
}

}

void Register(std::string name, SceneBuilder build)
{
    // Replacing in place keeps the build index: with scenes 0 and 1 registered, a new builder for
    // the first is still loaded as 0.
    if (const int index = IndexOf(name); index >= 0)
        stage().registered[static_cast<size_t>(index)].build = std::move(build);
    else
        stage().registered.push_back({std::move(name), std::move(build)});
}

bool Exists(std::string_view name)
{
    return IndexOf(name) >= 0;
}

std::vector<std::string> registeredNames()
{
    std::vector<std::string> names;
    for (const Registration& registration : stage().registered)
        names.push_back(registration.name);
    return names;
}

void AddStartupHook(std::function<void()> hook)
{
    stage().startupHooks.push_back(std::move(hook));
}

bool Load(std::string_view name, LoadMode mode)
{
    const int index = IndexOrComplain(name);
    return index >= 0 && Load(index, mode);
}

bool Load(int buildIndex, LoadMode mode)
{
    if (buildIndex < 0 || buildIndex >= std::ssize(stage().registered)) {
        Log::Error("Unknown scene index {}", buildIndex);
        return false;
    }
    stage().syncRequests.push_back({buildIndex, mode});
    return true;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode)
{
    const int index = IndexOrComplain(name);
    if (index < 0)
        return nullptr;
    stage().asyncRequests.push_back({index, mode, std::make_shared<SceneLoad>()});
    return stage().asyncRequests.back().operation;
}

void Unload(Ref<Scene> scene)
{
    stage().unloadRequests.push_back(scene);
}

Event<Scene&, LoadMode>& onLoaded()
{
    return stage().onLoaded;
}

Scene& active()
{
    return *stage().active;
}

void SetActive(Scene& scene)
{
    stage().active = &scene;
}

Scene& receiving()
{
    return stage().building ? *stage().building : active();
}

Ref<Scene> FindLoaded(std::string_view name)
{
    for (const auto& scene : stage().loaded) {
        if (scene->name == name)
            return scene.get();
    }
    return {};
}

void KeepAcrossLoads(Object& object)
{
    MoveTo(object, stage().kept);
}

void MoveTo(Object& object, Scene& scene)
{
    // A child keeps its world pose when it leaves its parent, while an object that was a root
    // already keeps its local one.
    Global<Lifecycle>().Move(object, scene, nullptr, object.parent() ? Keep::WorldPose : Keep::LocalPose);
}

std::vector<Object*> AllRoots()
{
    return RootsOf(AllScenes());
}

void ForEachObject(const std::function<void(Object&)>& visit, Search search)
{
    for (Object* root : AllRoots()) {
        // A root has no parent to switch it off, so its own flag decides for the whole tree.
        if (root->activeSelf() || search == Search::IncludeInactive)
            root->ForEachInTree(visit, search);
    }
}

int objectCount()
{
    return Global<Lifecycle>().objectCount();
}

Ref<Object> Find(std::string_view name, Search search)
{
    return First(FindAll(&Object::name, name, search));
}

Ref<Object> FindWithTag(std::string_view tag)
{
    return First(FindAllWithTag(tag));
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag)
{
    return FindAll(&Object::tag, tag, Search::ActiveOnly);
}

void CarryOutRequests()
{
    // Unloads come first, so the only loaded scene stays even if an additive load is queued with
    // its unload. The list of loads is taken out before it is worked through, so a Load called by
    // a builder waits for the next call. Two Single loads in one frame are both built, and the
    // second remains.
    for (const Ref<Scene>& scene : std::exchange(stage().unloadRequests, {})) {
        if (scene)
            UnloadNow(*scene);
    }
    for (const Request& request : std::exchange(stage().syncRequests, {}))
        Activate(request);
    AdvanceAsyncRequests();
}

void DestroyEverything()
{
    Empty(AllScenes());
    // Empty does nothing when no roots are left, so this frees objects that were destroyed earlier
    // and not yet freed.
    Global<Lifecycle>().FreeDestroyed();
}

}
