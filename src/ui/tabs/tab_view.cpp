/*
 * Sets up the view's modules, runs its first action and keeps the lists of tabs and modules. A
 * module is initialized before it is handed the view, both in InitIfNot and when it is added
 * later. When the lists change, the motors hear first and the view's own event follows. A
 * transition goes to the parts of each tab, then to the motors, then to onTransition.
 */
#include "ui/tabs/tab_view.h"

#include "engine/core/object.h"

// The view's life and its lists of tabs and modules. Opening tabs is in tab_view_opening.cpp.
namespace bonko::inline Vorlan::inline TabSystem {

namespace {

/// Its button, if it has one, and then its content.
std::vector<Ref<TabPart>> PartsOf(const TabData& tab)
{
    if (const Ref<TabButton> button = tab.TabButton())
        return {button, tab.TabContent()};
    return {tab.TabContent()};
}

/// Walks a copy, and goes on after a module that throws.
template <class Module, class Call>
void TellEach(std::vector<Ref<Module>> modules, Call call)
{
    for (const Ref<Module>& module : modules)
        Guarded([&] { call(*module); });
}

}

void TabView::InitIfNot()
{
    // The flag is set before any module runs, so a module that opens a tab while it is being set
    // up does not start this again.
    if (std::exchange(initialized, true))
        return;
    // All the modules are initialized before the first one gets the view, since a module may act
    // on the view and so reach the others.
    for (const TabData& tab : listTabData) {
        for (const Ref<TabPart>& part : PartsOf(tab))
            part->InitIfNot();
    }
    if (tabInteractive)
        tabInteractive->InitIfNot();
    for (const Ref<TabMotor>& motor : listTabMotor)
        motor->InitIfNot();

    // Here rather than on creation, because a tab may be opened before the view was ever active.
    for (int i = 0; i < TabCount(); ++i) {
        for (const Ref<TabPart>& part : PartsOf(listTabData[i]))
            part->SetTabView(this, i);
    }
    if (tabInteractive)
        tabInteractive->SetTabView(this);
    for (const Ref<TabMotor>& motor : listTabMotor)
        motor->SetTabView(this);
}

void TabView::OnCreate()
{
    InitIfNot();
    RunFirstActionIfDue(FirstAction::WhenType::Created);
}

void TabView::OnEnable()
{
    // A later enable jumps to the current tab, wherever between two tabs the smooth index had been
    // left.
    if (std::exchange(isFirstEnable, false))
        RunFirstActionIfDue(FirstAction::WhenType::FirstEnable);
    else
        SetCurrentSmoothTabIndex(float(CurrentTabIndex()), true);
}

void TabView::RunFirstActionIfDue(FirstAction::WhenType now)
{
    // The time is compared first, so a call that is not due leaves the action unspent.
    // PrepareToOpen sets the same flag, which is how a tab opened earlier cancels the action.
    if (firstAction.when != now || std::exchange(firstAction.isPerformed, true))
        return;
    if (firstAction.openTab.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    switch (firstAction.actionType) {
    case FirstAction::ActionType::Open: return InternalOpenTabByPath(firstAction.openTab, false, false);
    case FirstAction::ActionType::OpenImmediate: return InternalOpenTabByPath(firstAction.openTab, true, false);
    }
    Log::Error("Not code for firstAction.actionType: {}", static_cast<int>(firstAction.actionType));
}

void TabView::NotifyTabViewTransition()
{
    const auto tell = [](auto& module) { module.OnTabViewTransition(); };
    // The count is read again on each turn because a module may remove tabs while it is told.
    for (int i = 0; i < TabCount(); ++i)
        Guarded([&] { TellEach(PartsOf(listTabData[i]), tell); });
    TellEach(listTabMotor, tell);
    onTransition.Invoke();
}

void TabView::AddTab(std::string id, Ref<Object> button, Ref<Object> content, Ref<TabView> childTab)
{
    const int index = TabCount();
    // A copy, because a motor or listener that adds another tab may make the vector move its
    // elements.
    const TabData tab = listTabData.emplace_back(std::move(id), button, content, childTab);
    for (const Ref<TabPart>& part : PartsOf(tab))
        part->InitIfNot();
    for (const Ref<TabPart>& part : PartsOf(tab))
        part->SetTabView(this, index);
    TellEach(listTabMotor, [&](TabMotor& motor) { motor.OnTabViewAddTab(tab, index); });
    onAddTab.Invoke(tab, index);
}

void TabView::RemoveTab(int index)
{
    if (!HasTab(index))
        throw std::out_of_range("TabIndex out of range");
    // Copied before the erase, since the motors and the event still need the tab.
    const TabData tab = listTabData[index];
    listTabData.erase(listTabData.begin() + index);
    // The tabs behind the gap move down: with 1 removed out of four, 2 and 3 become 1 and 2. This
    // comes before the motors hear, and they are given the old index.
    for (int i = 0; i < TabCount(); ++i) {
        for (const Ref<TabPart>& part : PartsOf(listTabData[i]))
            part->SetTabIndex(i);
    }
    TellEach(listTabMotor, [&](TabMotor& motor) { motor.OnTabViewRemoveTab(tab, index); });
    onRemoveTab.Invoke(tab, index);
}

void TabView::RemoveAllTab()
{
    // Going from the end means that no remaining tab changes its index.
    while (TabCount() > 0)
        RemoveTab(TabCount() - 1);
}

void TabView::AddTabMotor(Ref<TabMotor> motor)
{
    listTabMotor.push_back(motor);
    motor->InitIfNot();
    motor->SetTabView(this);
}

void TabView::RemoveTabMotor(int index)
{
    if (index < 0 || index >= int(listTabMotor.size()))
        throw std::out_of_range("Motor index out of range");
    listTabMotor.erase(listTabMotor.begin() + index);
}

void TabView::RemoveTabMotor(Ref<TabMotor> motor)
{
    std::erase(listTabMotor, motor);
}

void TabView::SetTabInteractive(Ref<TabInteractive> interactive)
{
    tabInteractive = interactive;
    if (!interactive)
        return;
    interactive->InitIfNot();
    interactive->SetTabView(this);
}

}
