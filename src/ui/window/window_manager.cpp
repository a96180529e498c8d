/*
 * Keeps windows in a registry by lower-case name and opens, closes, preloads and counts them
 * through it. A lookup returns the live window or, where allowed, builds one and records it. The
 * registry is global state apart from the manager component, so lookups work without a manager. An
 * open deferred to a scene load does create one, since its OnCreate adds the listener for loads.
 */
#include "ui/window/window_manager.h"

#include "base/text.h"
#include "engine/core/prefab.h"
#include "reactive/vorlan_rx.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline WindowSystem {

namespace {

using Singleton = PersistentSingleton<WindowManager>;

/// An open that waits for the next scene.
struct DeferredOpen {
    Ref<Window> (*open)(std::string_view);
    std::string windowName;
    float delay;
    bool delayIgnoreTimeScale;
};

struct WindowRegistry {
    /// By lower-case name. A destroyed window counts as absent.
    std::map<std::string, Ref<Window>> dictWindowInstance;
    std::optional<DeferredOpen> onSceneLoadedActionOnce;
    bool isInitialized = false;
};

WindowRegistry& Registry()
{
    return Global<WindowRegistry>();
}

Ref<Window> FindLive(const std::string& key)
{
    // A destroyed window leaves its entry behind, so the reference is tested as well as the key.
    const auto found = Registry().dictWindowInstance.find(key);
    return found != Registry().dictWindowInstance.end() && found->second ? found->second : nullptr;
}

bool IsShowing(const Ref<Window>& window)
{
    // A window that is closing no longer counts.
    return window && (window->IsOpening() || window->IsOpened());
}

/// None, and no hook has run, when the template has no window at its root.
Ref<Window> InstantiateWindow(const Prefab<>& prefab)
{
    Ref<Window> window;
    const auto findWindow = [&window](Object& root) {
        window = root.Get<Window>();
        // Switched off while the copy is still being edited, so that its hooks do not run before
        // it is destroyed.
        if (!window)
            root.SetActive(false);
    };
    const Ref<Object> copy = Instantiate(prefab, {.edit = findWindow});
    if (!window)
        DestroyNow(copy);
    return window;
}

// Takes the request by value, so that the name lives as long as the wait. A delay of 0 or less
// opens the window without waiting.
Routine OpenAfterDelay(DeferredOpen request)
{
    if (request.delay > 0 && request.delayIgnoreTimeScale)
        co_await WaitRealSeconds{request.delay};
    else if (request.delay > 0)
        co_await WaitSeconds{request.delay};
    request.open(request.windowName);
}

void Defer(DeferredOpen request)
{
    // The listener that carries out the request is added by the manager's OnCreate, so a manager
    // must exist before the scene loads.
    WindowManager::CreateInstanceIfNot();
    Registry().onSceneLoadedActionOnce = std::move(request);
}

void RunDeferredOpen(Scene&, LoadMode)
{
    // Taking the request out first makes it serve one load only, and leaves the slot free for a
    // request made while this one is carried out.
    if (auto request = std::exchange(Registry().onSceneLoadedActionOnce, std::nullopt))
        VorlanRx::RunRoutine(OpenAfterDelay(std::move(*request)));
}

}

WindowManager& WindowManager::Instance()
{
    CreateInstanceIfNot();
    return *Singleton::instance();
}

void WindowManager::CreateInstanceIfNot()
{
    if (!Singleton::instance())
        Singleton::instance() = Object::Create("Window Manager").Add<WindowManager>();
}

void WindowManager::OnCreate()
{
    if (!Singleton::Claim(*this, "Chỉ có một Window Manager được tồn tại ---> Xóa"))
        return;
    // The listener has no owner and the flag sits in the registry, so a manager created later does
    // not add it again.
    if (!std::exchange(Registry().isInitialized, true))
        Scenes::onLoaded().Add(Owner::Nobody(), RunDeferredOpen);
}

void WindowManager::RegisterWindowPrefab(std::string_view windowName, PrefabBuilder build)
{
    RegisterPrefab(std::string(rootFolderResource) + std::string(windowName), std::move(build));
}

Ref<Window> WindowManager::GetWindow_Core(std::string_view windowName, bool instantiateIfNotExist)
{
    // "Shop" and "SHOP" share the key "shop", which also ends the path that is loaded,
    // "Window/shop".
    const std::string key = ToLower(windowName);
    if (const Ref<Window> window = FindLive(key))
        return window;
    if (!instantiateIfNotExist) {
        Log::Info("<color=red>Không tìm thấy Window: {0}</color>", key);
        return nullptr;
    }

    const std::string path = std::string(rootFolderResource) + key;
    const Prefab<> prefab = LoadPrefab(path);
    const Ref<Window> window = prefab ? InstantiateWindow(prefab) : nullptr;
    if (!window) {
        Log::Error("Cannot find window <color=red>{0}</color> prefab from: Resources/{1}", key, path);
        return nullptr;
    }
    // Replaces the entry of a destroyed window, if there is one.
    return Registry().dictWindowInstance[key] = window;
}

Ref<Window> WindowManager::OpenWindow(std::string_view windowName)
{
    const Ref<Window> window = GetWindow(windowName);
    if (window)
        window->Open();
    return window;
}

Ref<Window> WindowManager::OpenWindowImmediate(std::string_view windowName)
{
    const Ref<Window> window = GetWindow(windowName);
    if (window)
        window->OpenImmediate();
    return window;
}

void WindowManager::CloseWindow(std::string_view windowName)
{
    if (const Ref<Window> window = GetWindow_Core(windowName, false))
        window->Close();
}

void WindowManager::CloseWindowImmediate(std::string_view windowName)
{
    if (const Ref<Window> window = GetWindow_Core(windowName, false))
        window->CloseImmediate();
}

void WindowManager::PreLoadWindow(std::string_view windowName)
{
    // GetWindow also returns a window that is live already, so preloading one that is open closes
    // it.
    if (const Ref<Window> window = GetWindow(windowName))
        window->CloseImmediateSilent();
}

bool WindowManager::IsHasWindowInstance(std::string_view windowName)
{
    return bool(FindLive(ToLower(windowName)));
}

bool WindowManager::RegisterWindow(std::string_view windowName, Ref<Window> window)
{
    // Only a live window blocks the name; an entry whose window was destroyed is overwritten.
    if (IsHasWindowInstance(windowName)) {
        Log::Info("<color=red>Window này đã tồn tại</color>");
        return false;
    }
    Registry().dictWindowInstance[ToLower(windowName)] = window;
    return true;
}

int WindowManager::CountWindowOpen()
{
    return int(std::ranges::count_if(Registry().dictWindowInstance,
                                     [](const auto& entry) { return IsShowing(entry.second); }));
}

int WindowManager::CountWindowOpen(std::string_view ignoreWindow)
{
    // Subtracts the ignored window only if it was counted. With three showing, ignoring one of
    // them gives 2, while ignoring a closed or unknown one gives 3.
    return CountWindowOpen() - (IsShowing(FindLive(ToLower(ignoreWindow))) ? 1 : 0);
}

void WindowManager::OpenWindowWhenSceneLoaded(std::string windowName, float delay, bool delayIgnoreTimeScale)
{
    // Both deferred forms share one slot, so either replaces a pending request of the other.
    Defer({OpenWindow, std::move(windowName), delay, delayIgnoreTimeScale});
}

void WindowManager::OpenWindowImmediateWhenSceneLoaded(std::string windowName, float delay, bool delayIgnoreTimeScale)
{
    Defer({OpenWindowImmediate, std::move(windowName), delay, delayIgnoreTimeScale});
}

void AddToWindowManagerRuntime::OnCreate()
{
    if (windowName.empty())
        windowName = object().name;
    if (!window)
        window = object().Get<Window>();
    // If a live window has the name already, that one keeps it and this one is not registered.
    WindowManager::RegisterWindow(windowName, window);
}

}
