/*
 * Combines the fade and lock of canvas groups by recursing from an object up to its root.
 */
#include "engine/gui/canvas_group.h"

#include "engine/gui/enabled_components.h"

namespace bonko {

float InheritedAlpha(const Object& object)
{
    const CanvasGroup* group = FirstEnabled<CanvasGroup>(object);
    // Each alpha is clamped before multiplying: 2 above 0.5 gives 0.5.
    return (group ? Clamp01(group->alpha) : 1) * (object.parent() ? InheritedAlpha(*object.parent()) : 1);
}

bool GroupsAllowInteraction(const Object& object)
{
    const CanvasGroup* group = FirstEnabled<CanvasGroup>(object);
    return (!group || group->interactable) && (!object.parent() || GroupsAllowInteraction(*object.parent()));
}

}
