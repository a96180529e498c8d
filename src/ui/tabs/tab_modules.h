#pragma once

#include <string>

#include "engine/core/component.h"

namespace bonko {
class Button;
class RectTransform;
}

// What shows or drives a `TabView`. The ready-made kinds are in tab_looks.h, tab_motors.h and tab_interactives.h.
namespace bonko::inline Vorlan::inline TabSystem {

class TabView;
struct TabData;

/// What all of a view's modules share.
class TabModule : public Component {
public:
    Ref<TabSystem::TabView> TabView() const { return view; }
    Ref<TabSystem::TabView> OldTabView() const { return oldView; }

    /// Only the first call does anything.
    void InitIfNot();
    /// Throws for none.
    void SetTabView(Ref<TabSystem::TabView> tabView);

protected:
    /// For the kinds of module themselves; runs before `ExecuteInit`.
    virtual void Connect() {}
    virtual void ExecuteInit() {}
    virtual void OnTabViewChanged() {}
    void Store(Ref<TabSystem::TabView> tabView);

private:
    Ref<TabSystem::TabView> view, oldView;
    bool isInitialized = false;
};

/// A module that belongs to one tab.
class TabPart : public TabModule {
public:
    /// -1 until it is in a view.
    int TabIndex() const { return index; }
    int OldTabIndex() const { return oldIndex; }
    bool IsSelected() const;

    void SetTabView(Ref<TabSystem::TabView> tabView, int tabIndex);
    void SetTabIndex(int tabIndex);
    /// The view's indices have changed.
    virtual void OnTabViewTransition() = 0;

protected:
    virtual void OnTabIndexChanged() {}

private:
    int index = -1, oldIndex = -1;
};

/// Opens its tab when clicked.
class TabButton : public TabPart {
public:
    Ref<bonko::Button> button;

    Ref<bonko::Button> Button() const { return button; }
    /// Takes what it needs from its own object. It runs as the component is added.
    virtual void ResetToOwnParts();

private:
    void OnAttach() override { ResetToOwnParts(); }
    void Connect() final;
};

/// A tab's page.
class TabContent : public TabPart {
public:
    /// Its own object at first.
    Ref<Object> content;

    Ref<Object> Content() const { return content; }
    Object& ContentTransform() const { return *content; }
    Ref<RectTransform> ContentRectTransform() const;

private:
    void OnAttach() override;
};

/// Input that drives the view's indices. These do nothing while the view blocks it.
class TabInteractive : public TabModule {
public:
    /// Both also stop a running transition.
    void SetCurrentTabIndex(int tabIndex, bool notify);
    void SetCurrentSmoothTabIndex(float smooth, bool notify);
    void NotifyTabViewTransition();

private:
    bool TakeOver();
};

/// A visual that follows the whole view.
class TabMotor : public TabModule {
public:
    virtual void OnTabViewTransition() = 0;
    virtual void OnTabViewAddTab(const TabData&, int /*index*/) {}
    virtual void OnTabViewRemoveTab(const TabData&, int /*index*/) {}
};

/// One tab of a view.
struct TabData {
    TabData(std::string id, Ref<Object> button, Ref<Object> content, Ref<TabView> childTabView = {})
        : id(std::move(id)), button(button), content(content), childTabView(childTabView)
    {}
    TabData(std::string id, Ref<Object> content) : id(std::move(id)), content(content) {}

    std::string id;
    /// Optional.
    Ref<Object> button;
    /// Must carry a `TabContent`.
    Ref<Object> content;
    /// Optional: where a path goes on.
    Ref<TabView> childTabView;

    const std::string& Id() const { return id; }
    Ref<TabView> ChildTabView() const { return childTabView; }
    Ref<TabSystem::TabButton> TabButton() const;
    Ref<TabSystem::TabContent> TabContent() const;
};

}
