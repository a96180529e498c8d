#pragma once

#include <string>
#include <string_view>

#include "engine/core/prefab.h"
#include "ui/window/window.h"

namespace bonko::inline Vorlan::inline WindowSystem {

/// Finds windows by name, in any letter case, and builds missing ones from the prefab "Window/NAME".
/// A window belongs to the scene in which it was built. The component exists only to hear scene loads.
class WindowManager : public Component {
public:
    static constexpr std::string_view rootFolderResource = "Window/";

    /// Registers the prefab that the window of that name is built from. Its root is named as written here.
    static void RegisterWindowPrefab(std::string_view windowName, PrefabBuilder build);

    static WindowManager& Instance();
    static void CreateInstanceIfNot();

    /// None, with a line in the log, when there is no such window or template.
    static Ref<Window> GetWindow(std::string_view windowName) { return GetWindow_Core(windowName, true); }
    static Ref<Window> GetWindow_Core(std::string_view windowName, bool instantiateIfNotExist);

    static Ref<Window> OpenWindow(std::string_view windowName);
    static Ref<Window> OpenWindowImmediate(std::string_view windowName);
    /// These two never build a window.
    static void CloseWindow(std::string_view windowName);
    static void CloseWindowImmediate(std::string_view windowName);
    /// Leaves the window built and closed, without any event.
    static void PreLoadWindow(std::string_view windowName);

    static bool IsHasWindowInstance(std::string_view windowName);
    /// False when a live window has the name already.
    static bool RegisterWindow(std::string_view windowName, Ref<Window> window);
    /// How many registered windows are opening or open.
    static int CountWindowOpen();
    static int CountWindowOpen(std::string_view ignoreWindow);

    /// Opens a window `delay` seconds after the next scene load. Only the latest such request is kept.
    static void OpenWindowWhenSceneLoaded(std::string windowName, float delay = 0, bool delayIgnoreTimeScale = true);
    static void OpenWindowImmediateWhenSceneLoaded(std::string windowName, float delay = 0,
                                                   bool delayIgnoreTimeScale = true);

private:
    void OnCreate() override;
};

/// The manager's requests as a component, for wiring to buttons.
class WindowManagerMethodShortcut : public Component {
public:
    void OpenWindow(std::string_view windowName) { WindowManager::OpenWindow(windowName); }
    void CloseWindow(std::string_view windowName) { WindowManager::CloseWindow(windowName); }
};

/// Registers a window that was placed in a scene.
class AddToWindowManagerRuntime : public Component {
public:
    /// When empty, its object's name.
    std::string windowName;
    /// With none, the window on its own object.
    Ref<Window> window;

private:
    void OnCreate() override;
};

}
