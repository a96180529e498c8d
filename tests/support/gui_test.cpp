/*
 * Feeds touches to the input and runs one frame after each, so that the interface has handled a
 * touch when the call returns. The builders give tests a canvas and panels placed from the bottom
 * left corner.
 */
#include "support/gui_test.h"

#include "engine/gui/image.h"
#include "engine/input/input.h"

namespace bonko {

void GuiTest::Press(Vec2 position, int finger)
{
    Input::FeedTouchDown(finger, position);
    RunFrames();
}

void GuiTest::MoveTo(Vec2 position, int finger)
{
    Input::FeedTouchMove(finger, position);
    RunFrames();
}

void GuiTest::Release(Vec2 position, int finger)
{
    Input::FeedTouchUp(finger, position);
    RunFrames();
}

void GuiTest::Tap(Vec2 position)
{
    // Press and release fall in two separate frames, as with a real finger.
    Press(position);
    Release(position);
}

void GuiTest::Tap(Object& target)
{
    Tap(RectOf(target).screenRect().center());
}

Canvas& GuiTest::AddCanvas(int sortingOrder)
{
    Canvas& canvas = Object::Create("canvas").Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Object& GuiTest::AddPanel(Object& parent, std::string name, Vec2 corner, Vec2 size)
{
    Object& panel = parent.AddChild(std::move(name));
    panel.Add<Image>().rectTransform().Place(Vec2{0}, corner, size);
    return panel;
}

}
