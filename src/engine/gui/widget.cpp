/*
 * Ties a widget to its object's rectangle, canvas and layout, which is marked dirty whenever the
 * widget is enabled or disabled.
 */
#include "engine/gui/widget.h"

#include "engine/gui/canvas.h"
#include "engine/gui/layout/layout.h"

namespace bonko {

RectTransform& Widget::rectTransform() const
{
    // Looked up once, then kept.
    if (!ownRect)
        ownRect = RectOf(object());
    return *ownRect;
}

Ref<Canvas> Widget::canvas() const
{
    return Canvas::Of(object());
}

void Widget::MarkLayoutDirty()
{
    Layout::MarkDirty(object());
}

void Widget::OnAttach()
{
    rectTransform();
}

void Widget::OnEnable()
{
    MarkLayoutDirty();
}

void Widget::OnDisable()
{
    MarkLayoutDirty();
}

}
