#pragma once

#include "engine/gui/widget.h"

namespace bonko {

/// Fades or locks everything on and below its object, nested canvases included. Groups within groups multiply.
class CanvasGroup final : public Widget {
public:
    /// What is faded out still takes taps.
    float alpha = 1;
    /// False locks the controls below; they still stop taps.
    bool interactable = true;
    /// False lets taps through.
    bool blocksRaycasts = true;
};

/// The product of the alphas of the groups on and above an object.
float InheritedAlpha(const Object& object);
/// False when a group on or above the object locks its controls.
bool GroupsAllowInteraction(const Object& object);

}
