/*
 * Small probes that write positions to the log, plus a key that opens a tab path; none keeps any
 * state of its own.
 */
#include "ui/tabs/samples/test_tab_system.h"

#include "base/number_text.h"
#include "engine/core/object.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/input/input.h"

namespace bonko::inline Vorlan::inline TabSystem {

namespace {

const Vec2 kNudge{100, 0};

std::string Text(Vec2 point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

std::string Text(Vec3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

}

void TestTabSystem::OnUpdate()
{
    if (Input::KeyDown("1"))
        tabView->OpenTab(tabPathWantOpen);
}

void TestTabSystem::LogInfo() const
{
    Log::Info("{}", GeneralText(scrollRect->normalizedPosition(kHorizontal)));
}

void TestTabSystem::ChangeRectLocalPos()
{
    // Both positions are copied before the nudge, since the move overwrites them and the log
    // compares old with new.
    const Vec3 oldLocal = rectTransform->object().localPosition();
    const Vec2 oldAnchored = rectTransform->anchoredPosition();
    rectTransform->SetAnchoredPosition(oldAnchored + kNudge);
    Log::Info("OldLocalPos: {0} - LocalPos: {1}", Text(oldLocal), Text(rectTransform->object().localPosition()));
    Log::Info("OldAnchoredPos: {0} - AnchoredPos: {1}", Text(oldAnchored), Text(rectTransform->anchoredPosition()));
}

void TestTabSystem::ConvertLocalPos() const
{
    const Object& parent = *Ref<Object>(point->parent());
    // Rotation comes first, then the parent's offset: with a parent at (10, 0, 0) turned a quarter
    // from x to y, a point at (1, 0, 0) logs as (10, 1, 0).
    Log::Info("{}", Text(parent.localPosition() + parent.localRotation() * point->localPosition()));
}

}
