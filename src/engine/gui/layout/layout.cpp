#include "engine/gui/layout/layout.h"

#include "base/global.h"
#include "engine/core/frame.h"
#include "engine/gui/enabled_components.h"
#include "engine/gui/layout/fitters.h"
#include "engine/gui/layout/layout_group.h"

#include <algorithm>
#include <unordered_set>

namespace bonko {
namespace {

/// Laying one tree out can resize others, which go in the next round. Layouts that feed each other for longer than
/// this carry on in the next frame.
constexpr int kMostRounds = 8;

struct LayoutQueue {
    /// In the order of marking, with a set beside it to keep out repeats.
    std::vector<Ref<Object>> marked;
    std::unordered_set<Ref<Object>> markedSet;
    /// The tree being laid out; what it marks in itself is already being dealt with.
    const Object* running = nullptr;
    PhaseHook flush{Phase::Layout, Layout::Flush};
};

/// The top of the chain of layout groups that an object's size can affect.
Object& LayoutRoot(Object& object)
{
    Object* root = &object;
    while (root->parent() && FirstEnabled<LayoutGroup>(*root->parent()))
        root = root->parent();
    return *root;
}

/// Settles one axis of an object and, through layout groups, of everything that they arrange.
void Solve(Object& object, Axis2D axis)
{
    CallEnabled<Widget>(object, [axis](Widget& widget) { widget.FitSelf(axis); });
    LayoutGroup* group = FirstEnabled<LayoutGroup>(object);
    if (!group)
        return;
    // Once before arranging, for children that size themselves, and again for those that the group has sized.
    for (int i = 0; i < object.childCount(); ++i)
        CallEnabled<Widget>(object.child(i), [axis](Widget& widget) { widget.FitSelf(axis); });
    group->Arrange(axis);
    for (int i = 0; i < object.childCount(); ++i) {
        if (object.child(i).activeSelf())
            Solve(object.child(i), axis);
    }
}

}

void Layout::MarkDirty(Object& object)
{
    Object& root = LayoutRoot(object);
    LayoutQueue& queue = Global<LayoutQueue>();
    if (root.activeInHierarchy() && &root != queue.running && queue.markedSet.insert(root).second)
        queue.marked.emplace_back(root);
}

void Layout::Flush()
{
    LayoutQueue& queue = Global<LayoutQueue>();
    for (int round = 0; round < kMostRounds && !queue.marked.empty() && !queue.running; ++round) {
        for (const Ref<Object>& object : std::exchange(queue.marked, {})) {
            queue.markedSet.erase(object);
            if (!object || !object->activeInHierarchy())
                continue;
            // It may have come under a group since it was marked.
            Object& root = LayoutRoot(*object);
            if (&root != object.get()) {
                MarkDirty(root);
                continue;
            }
            queue.running = &root;
            Guarded([&] {
                Solve(root, kHorizontal);
                Solve(root, kVertical);
            });
            queue.running = nullptr;
        }
    }
}

float Layout::PreferredSize(RectTransform& rect, Axis2D axis)
{
    const LayoutElement* element = FirstEnabled<LayoutElement>(rect.object());
    if (const auto wish = element ? element->PreferredSize(axis) : std::nullopt)
        return *wish;

    std::optional<float> largest;
    for (const auto& component : rect.object().components()) {
        if (const auto* widget = component->enabled() ? dynamic_cast<const Widget*>(component.get()) : nullptr)
            largest = std::max(largest, widget->PreferredSize(axis));
    }
    return largest.value_or(rect.size()[axis]);
}

}
