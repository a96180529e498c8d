/*
 * Builds the small widgets that the prototype's screens share. Each builder puts its widget under
 * the given parent and returns a handle to it, through which the caller adds content, shows it or
 * updates its text.
 */
#include "content/modes/prototype/panels.h"

#include "content/kit/kit.h"

namespace bonko::prototype {
namespace {

constexpr float kNoticeWidth = 820;

}

kit::View<> Notice(Object& parent, std::string name, std::string_view title, std::string_view text)
{
    const auto notice = kit::Box(parent, std::move(name)).Fill();
    kit::Backdrop(notice).Fill(-400);
    const auto panel = kit::Panel(notice, "panel").Size(kNoticeWidth, 460).At(kit::Center);
    kit::Ribbon(panel, "title", title).At(kit::Top, {0, -60});
    // The text is 700 wide, which leaves 60 free on either side.
    kit::Paragraph(panel, "text", text, kNoticeWidth - 120, 50).At(kit::Center, {0, 10});
    const auto close = kit::RoundButton(panel, "buttonClose", "close", kit::Tone::Coral).At(kit::TopRight, {-30, -30});
    // The button owns its own handler, so the two end together. The Ref is captured by value
    // because the view is local.
    OnTap(close, *close, [shown = Ref<Object>(notice)] { shown->SetActive(false); });
    return notice.Hidden();
}

kit::View<> LockBadge(Object& parent, std::string name, int price)
{
    const auto badge = kit::Box(parent, std::move(name)).Size(200, 64).At(kit::Bottom, {0, -40});
    kit::Counter(badge, "piece", "coin", std::to_string(price)).Fill();
    kit::Icon(badge, "lock", "lock", 60).At(kit::TopRight, {-24, -26});
    return badge;
}

Ref<Label> BalanceCounter(Object& hud)
{
    const auto counter = kit::Counter(hud, "coins", "coin").Size(320, 88).At(kit::TopLeft, {kit::kMargin, 48});
    kit::BumpWhenChanged(counter, *counter.label());
    return counter.label();
}

}
