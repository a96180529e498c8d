/*
 * Links buttons, pages and input to the view they serve. A module stores its view, and a tab's
 * part also its index, before its change hook runs, so the hook can compare old with new. Clicks
 * and input then go to that view, which holds the selection; parts only compare their index with
 * it.
 */
#include "ui/tabs/tab_modules.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "ui/tabs/tab_view.h"

namespace bonko::inline Vorlan::inline TabSystem {

void TabModule::InitIfNot()
{
    // Marked before the hooks run, so a call from inside one of them returns at once.
    if (std::exchange(isInitialized, true))
        return;
    Connect();
    ExecuteInit();
}

void TabModule::SetTabView(Ref<TabSystem::TabView> tabView)
{
    Store(tabView);
    OnTabViewChanged();
}

void TabModule::Store(Ref<TabSystem::TabView> tabView)
{
    // Thrown before anything changes, so a failed call leaves both views as they were.
    if (!tabView)
        throw std::invalid_argument("TabView to setup is null");
    oldView = std::exchange(view, tabView);
}

bool TabPart::IsSelected() const
{
    return TabView()->CurrentTabIndex() == index;
}

void TabPart::SetTabView(Ref<TabSystem::TabView> tabView, int tabIndex)
{
    Store(tabView);
    // Raises the view hook alone, not `OnTabIndexChanged`, even if the index differs.
    oldIndex = std::exchange(index, tabIndex);
    OnTabViewChanged();
}

void TabPart::SetTabIndex(int tabIndex)
{
    oldIndex = std::exchange(index, tabIndex);
    OnTabIndexChanged();
}

void TabButton::ResetToOwnParts()
{
    button = object().Get<bonko::Button>();
}

void TabButton::Connect()
{
    // The index is read at the click, so a tab that has been renumbered needs no new handler.
    button->onClick.Add(this, [this] { TabView()->OpenTab(TabIndex()); });
}

void TabContent::OnAttach()
{
    content = object();
}

Ref<RectTransform> TabContent::ContentRectTransform() const
{
    return content->Get<RectTransform>();
}

bool TabInteractive::TakeOver()
{
    if (TabView()->IsBlockInteractive())
        return false;
    // A tween left running would go on writing the smooth index over the one that input is about
    // to set.
    TabView()->StopCurrentTweenSmoothTabIndex();
    return true;
}

void TabInteractive::SetCurrentTabIndex(int tabIndex, bool notify)
{
    if (TakeOver())
        TabView()->SetCurrentTabIndex(tabIndex, notify);
}

void TabInteractive::SetCurrentSmoothTabIndex(float smooth, bool notify)
{
    if (TakeOver())
        TabView()->SetCurrentSmoothTabIndex(smooth, notify);
}

void TabInteractive::NotifyTabViewTransition()
{
    if (!TabView()->IsBlockInteractive())
        TabView()->NotifyTabViewTransition();
}

Ref<TabButton> TabData::TabButton() const
{
    return button ? button->Get<TabSystem::TabButton>() : nullptr;
}

Ref<TabContent> TabData::TabContent() const
{
    return content->Get<TabSystem::TabContent>();
}

}
