#pragma once

#include "engine/core/component.h"

namespace bonko {

class DrawList;
class OverlayList;

/// A component that shows something while it is enabled. Its hooks run, in the order of enabling, only in frames that
/// are drawn, and must not change the scene. A subclass that overrides OnEnable or OnDisable calls this class's too.
class Drawable : public Component {
public:
    /// Called for each camera that sees the object's layer.
    virtual void Draw(DrawList&) {}
    /// Called once a frame, with or without a camera.
    virtual void DrawOverlay(OverlayList&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
