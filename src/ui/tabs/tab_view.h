#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "ui/tabs/tab_modules.h"

namespace bonko::inline Vorlan::inline TabSystem {

enum class TabViewTransitionType {
    /// Every transition takes `transitionDuration`.
    Duration,
    /// It covers `transitionSpeed` tabs a second.
    Speed,
};

/// A row of tabs, with a current index and a smooth one that glides after it. It shows nothing itself: its modules
/// redraw themselves on every change. Views nest, and a path such as "shop/food" opens a tab in each.
class TabView : public Component {
public:
    /// The tab that the view opens by itself, unless another has been opened by then.
    struct FirstAction {
        enum class WhenType { Created, FirstEnable, FirstFrame };
        enum class ActionType { Open, OpenImmediate };

        WhenType when = WhenType::FirstFrame;
        ActionType actionType = ActionType::OpenImmediate;
        /// A path; blank opens nothing.
        std::string openTab;
        bool isPerformed = false;
    };

    /// Set these three before it is created; afterwards use `AddTab`, `AddTabMotor` and `SetTabInteractive`.
    std::vector<TabData> listTabData;
    std::vector<Ref<TabMotor>> listTabMotor;
    Ref<TabInteractive> tabInteractive;

    bool ignoreTimeScale = true;
    TabViewTransitionType transitionType = TabViewTransitionType::Speed;
    float transitionDuration = 0.25f;
    /// In tabs a second.
    float transitionSpeed = 4;
    float snapSpeed = 4;
    FirstAction firstAction;

    /// Each is raised after the modules have heard.
    Event<> onTransition;
    Event<const TabData&, int> onAddTab, onRemoveTab;

    bool IsInitialized() const { return initialized; }
    int TabCount() const { return int(listTabData.size()); }
    int CurrentTabIndex() const { return current.value_or(0); }
    int PreTabIndex() const { return previous; }
    float CurrentSmoothTabIndex() const { return smooth.value_or(0); }
    float PreSmoothTabIndex() const { return previousSmooth; }
    bool IsBlockInteractive() const { return blocked; }
    void SetIsBlockInteractive(bool block) { blocked = block; }

    // An index that is out of range throws; an unknown id is logged. "Force" blocks the interactive module meanwhile.
    void OpenTab(int index) { InternalOpenTab(index, false, CalculateTransitionDuration(float(index))); }
    void OpenTab(int index, float duration) { InternalOpenTab(index, false, duration); }
    void OpenTab(std::string_view path) { InternalOpenTabByPath(path, false, false); }
    void OpenTabForce(int index) { InternalOpenTab(index, true, CalculateTransitionDuration(float(index))); }
    void OpenTabForce(int index, float duration) { InternalOpenTab(index, true, duration); }
    void OpenTabForce(std::string_view path) { InternalOpenTabByPath(path, false, true); }
    void OpenTabImmediate(int index) { InternalOpenTabImmediate(index); }
    void OpenTabImmediate(std::string_view path) { InternalOpenTabByPath(path, true, false); }
    /// Opens the tab nearest to the smooth index. Neither blocks.
    void SnapTab();
    void SnapTabForce() { SnapTab(); }

    /// False when that changes nothing.
    bool SetCurrentTabIndex(int index, bool notify);
    bool SetCurrentSmoothTabIndex(float smoothIndex, bool notify);
    void NotifyTabViewTransition();
    void StopCurrentTweenSmoothTabIndex();
    float CalculateTransitionDuration(float endSmoothTabIndex) const;
    /// The nearest valid index; halves go to the even one.
    int NearestTab(float smoothIndex) const;

    /// Neither of these moves the indices, notifies a transition or destroys anything.
    void AddTab(std::string id, Ref<Object> button, Ref<Object> content, Ref<TabView> childTab = {});
    void AddTab(std::string id, Ref<Object> content) { AddTab(std::move(id), nullptr, content); }
    void RemoveTab(int index);
    void RemoveAllTab();

    void AddTabMotor(Ref<TabMotor> motor);
    void RemoveTabMotor(int index);
    void RemoveTabMotor(Ref<TabMotor> motor);
    void SetTabInteractive(Ref<TabInteractive> interactive);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { RunFirstActionIfDue(FirstAction::WhenType::FirstFrame); }
    void OnDisable() override { blocked = false; }
    void InitIfNot();
    void RunFirstActionIfDue(FirstAction::WhenType now);

    void InternalOpenTab(int index, bool blockInteractive, float duration);
    void InternalOpenTabImmediate(int index);
    std::optional<TabData> InternalOpenTabById(std::string_view id, bool immediate, bool blockInteractive);
    void InternalOpenTabByPath(std::string_view path, bool immediate, bool blockInteractive);
    /// What every opening begins with. False when there are no tabs.
    bool PrepareToOpen(int index);
    Routine DoSmoothTabIndex(float end, bool blockInteractive, float duration);
    bool HasTab(int index) const { return index >= 0 && index < TabCount(); }

    /// None until they are first set.
    std::optional<int> current;
    std::optional<float> smooth;
    int previous = 0;
    float previousSmooth = 0;
    bool initialized = false;
    bool blocked = false;
    bool isFirstEnable = true;
    RoutineHandle transition;
};

}
