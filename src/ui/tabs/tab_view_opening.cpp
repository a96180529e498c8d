/*
 * Opens tabs by index, id or path, and moves the smooth index to them. The current index changes
 * at once, while the smooth one either jumps along or is moved by a routine that notifies the
 * modules as it goes. Each opening that has found its tab passes through PrepareToOpen, which
 * stops the routine of the one before, so that a single routine drives the index. A path opens one
 * id in each nested view, from the outermost inwards.
 */
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "ui/tabs/tab_view.h"

namespace bonko::inline Vorlan::inline TabSystem {

namespace {

/// Either slash divides. Those at the ends are dropped; two in a row leave an empty id.
std::vector<std::string> IdsOf(std::string_view path)
{
    constexpr std::string_view kSlashes = "/\\";
    // For a path of slashes alone the search gives npos, which the minimum turns into the whole
    // length. What remains is one empty id.
    path.remove_prefix(std::min(path.find_first_not_of(kSlashes), path.size()));
    path = path.substr(0, path.find_last_not_of(kSlashes) + 1);

    // Begins with one empty id, so "shop/food" gives two ids and "shop//food" three, the middle
    // one empty.
    std::vector<std::string> ids(1);
    for (const char letter : path) {
        if (kSlashes.find(letter) == std::string_view::npos)
            ids.back() += letter;
        else
            ids.emplace_back();
    }
    return ids;
}

}

bool TabView::SetCurrentTabIndex(int index, bool notify)
{
    if (!HasTab(index))
        throw std::out_of_range(fmt::format("Tab index out of range: {}", index));
    // An unset index equals no number, so the first opening of tab 0 still counts as a change,
    // although CurrentTabIndex gave 0 before.
    if (current == index)
        return false;
    previous = std::exchange(current, index).value_or(0);
    if (notify)
        NotifyTabViewTransition();
    return true;
}

bool TabView::SetCurrentSmoothTabIndex(float smoothIndex, bool notify)
{
    if (smooth && Approximately(*smooth, smoothIndex))
        return false;
    previousSmooth = std::exchange(smooth, smoothIndex).value_or(0);
    if (notify)
        NotifyTabViewTransition();
    return true;
}

float TabView::CalculateTransitionDuration(float endSmoothTabIndex) const
{
    switch (transitionType) {
    case TabViewTransitionType::Duration: return transitionDuration;
    // From 1 to 3 at 4 tabs a second takes half a second.
    case TabViewTransitionType::Speed: return std::abs(CurrentSmoothTabIndex() - endSmoothTabIndex) / transitionSpeed;
    }
    Log::Error("Not code for transition type: {}", static_cast<int>(transitionType));
    return transitionDuration;
}

int TabView::NearestTab(float smoothIndex) const
{
    // With three tabs 2.7 rounds to 3 and is held at 2. Without tabs the upper limit is -1 and the
    // result 0, which PrepareToOpen then turns away.
    return std::max(0, std::min(RoundToInt(smoothIndex), TabCount() - 1));
}

void TabView::SnapTab()
{
    const int index = NearestTab(CurrentSmoothTabIndex());
    // From 1.3 at a snapSpeed of 4, tab 1 is reached in 0.075 seconds.
    OpenTab(index, std::abs(float(index) - CurrentSmoothTabIndex()) / snapSpeed);
}

bool TabView::PrepareToOpen(int index)
{
    InitIfNot();
    if (listTabData.empty()) {
        Log::Error("List tab empty");
        return false;
    }
    if (!HasTab(index))
        throw std::out_of_range("Tab index out of range");
    firstAction.isPerformed = true;
    // A transition that ran on would leave the smooth index on another tab than the current one.
    if (transition.running())
        StopCurrentTweenSmoothTabIndex();
    return true;
}

void TabView::InternalOpenTabImmediate(int index)
{
    if (!PrepareToOpen(index))
        return;
    const bool changed = SetCurrentTabIndex(index, false);
    // The smooth index must be set on the left of the "or", or a changed tab would skip it. Both
    // are set silently first, so the modules hear once and see the two in agreement.
    if (SetCurrentSmoothTabIndex(float(index), false) || changed)
        NotifyTabViewTransition();
}

void TabView::InternalOpenTab(int index, bool blockInteractive, float duration)
{
    const bool thereAlready = Approximately(CurrentSmoothTabIndex(), float(index));
    // An inactive object cannot carry the routine, so there the tab opens at once.
    if (thereAlready || Approximately(duration, 0) || !object().activeInHierarchy())
        return InternalOpenTabImmediate(index);
    if (!PrepareToOpen(index))
        return;
    // Not notified here; the modules see the new index when the routine moves the smooth one.
    SetCurrentTabIndex(index, false);
    transition = StartRoutine(DoSmoothTabIndex(float(index), blockInteractive, duration));
}

Routine TabView::DoSmoothTabIndex(float end, bool blockInteractive, float duration)
{
    blocked = blockInteractive;
    const float from = CurrentSmoothTabIndex();
    // Each step is worked out from the fixed start: from 1 to 3 in 0.5 seconds, 0.125 seconds give
    // 1.5. The last frame may overshoot the duration, so the loop never writes the end itself.
    for (float elapsed = 0; elapsed < duration;) {
        SetCurrentSmoothTabIndex(from + (end - from) * elapsed / duration, true);
        co_await NextFrame{};
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    }
    // First, so that a listener may start a blocking transition of its own.
    blocked = false;
    SetCurrentSmoothTabIndex(end, true);
}

void TabView::StopCurrentTweenSmoothTabIndex()
{
    transition.Stop();
    blocked = false;
}

std::optional<TabData> TabView::InternalOpenTabById(std::string_view id, bool immediate, bool blockInteractive)
{
    const auto found = std::ranges::find(listTabData, id, &TabData::id);
    if (found == listTabData.end()) {
        Log::Error("Has not tab with id: {}", id);
        return std::nullopt;
    }
    // Copied, and the index taken, before the opening notifies modules that may change the list
    // and so invalidate the iterator.
    const TabData tab = *found;
    const int index = int(found - listTabData.begin());
    InternalOpenTab(index, blockInteractive, immediate ? 0 : CalculateTransitionDuration(float(index)));
    return tab;
}

void TabView::InternalOpenTabByPath(std::string_view path, bool immediate, bool blockInteractive)
{
    if (path.empty())
        return Log::Error("TabPath cannot empty");

    const std::vector<std::string> ids = IdsOf(path);
    Ref<TabView> view = this;
    for (size_t i = 0; i < ids.size(); ++i) {
        // When a later id fails, the tabs already opened on the way stay open.
        const std::optional<TabData> tab = view->InternalOpenTabById(ids[i], immediate, blockInteractive);
        if (!tab)
            return;
        view = tab->childTabView;
        if (!view && i + 1 < ids.size())
            return Log::Error("Tab '{0}' has no childTabView to open tab '{1}'", ids[i], ids[i + 1]);
    }
}

}
