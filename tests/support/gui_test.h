#pragma once

#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "support/engine_test.h"

namespace bonko {

/// An engine test with a finger, which acts through the real input path.
class GuiTest : public EngineTest {
protected:
    /// Each of these runs the frames that deliver it. Positions are in screen units.
    static void Press(Vec2 position, int finger = 0);
    static void MoveTo(Vec2 position, int finger = 0);
    static void Release(Vec2 position, int finger = 0);
    static void Tap(Vec2 position);
    /// In the middle of its rectangle, whatever may cover it.
    static void Tap(Object& target);

    /// A new root that fills the screen.
    static Canvas& AddCanvas(int sortingOrder = 0);
    /// A child that takes taps, with its bottom left corner at `corner` of its parent.
    static Object& AddPanel(Object& parent, std::string name, Vec2 corner, Vec2 size);
};

}
