/*
 * Shifts a background against the scroll position, using sizes read afresh at each scroll change
 * and once on the first frame.
 */
#include "ui/widgets/parallax_with_scroll_view.h"

#include "engine/gui/controls/scroll_view.h"

namespace bonko::inline Vorlan::inline UI {

namespace {
/// What a background that was too narrow gets to travel over.
constexpr float kExtraWidth = 200;
}

void ParallaxWithScrollView::OnCreate()
{
    if (m_keepNotShorterParrent)
        KeepNotShorterParrent();
    m_scrollRect->onValueChanged.Add(this, [this](Vec2) { Follow(); });
    m_objectParallax->SetPivot({0, 1});
}

void ParallaxWithScrollView::KeepNotShorterParrent()
{
    const Vec2 view = rectTransform().size();
    Vec2 size = m_objectParallax->size();
    const float ratio = size.x / size.y;
    if (size.x < view.x)
        size = {view.x + kExtraWidth, (view.x + kExtraWidth) / ratio};
    // Checked after the width, and it can only enlarge. In a 1000 by 800 view, 500 by 250 becomes
    // 1200 by 600, then 1600 by 800.
    if (size.y < view.y)
        size = {ratio * view.y, view.y};
    m_objectParallax->SetSize(size);
}

void ParallaxWithScrollView::Follow()
{
    const Vec2 overhang = m_objectParallax->size() - rectTransform().size();
    const Vec2 scrolled = m_scrollRect->normalizedPosition();
    // A vertical position of 1 is the top, hence the inversion.
    m_objectParallax->SetAnchoredPosition({-overhang.x * Clamp01(scrolled.x), overhang.y * Clamp01(1 - scrolled.y)});
}

}
