/*
 * Switches a loaded banner or MRec between Hiding and Showing, telling the provider at each
 * change. Calls made during the load are only remembered in `wanted`, and SetAdsLoaded carries out
 * the last of them.
 */
#include "ads/networks/cells/view_ads_cell.h"

#include "ads/core/ads_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

const AdsDisplayEvents& EventsOf(AdsFormat format)
{
    return format == AdsFormat::Banner ? AdsManager::Banner().Events : AdsManager::MRec().Events;
}

}

template <AdsFormat F>
ViewAdsCell<F>::ViewAdsCell(AdsService& network, AdsPlacement placement, ViewPosition<F> position, ViewSize<F> size)
    : LoadingAdsCell(F, network, std::move(placement), EventsOf(F)), position(position), size(size), events(EventsOf(F))
{}

// Does nothing in any status but Hiding and Loading, so a second Show in a row does not reach the
// provider.
template <AdsFormat F>
void ViewAdsCell<F>::Show()
{
    if (Move(Status::Hiding, Status::Showing))
        Attempt([this] { ExecuteShow(); });
    else if (AdsStatus() == Status::Loading)
        wanted = BannerAction::Show;
}

template <AdsFormat F>
void ViewAdsCell<F>::Hide()
{
    if (Move(Status::Showing, Status::Hiding))
        Attempt([this] { ExecuteHide(); });
    else if (AdsStatus() == Status::Loading)
        wanted = BannerAction::Hide;
}

// If Show is wanted, as it is by default, the status goes from Loading to Hiding, and Show then
// makes it Showing. If Hide is wanted, it goes from Loading to Showing, and Hide then makes it
// Hiding.
template <AdsFormat F>
void ViewAdsCell<F>::SetAdsLoaded()
{
    // It starts from the opposite of what is wanted, so that the provider is told either way.
    const bool hide = wanted == BannerAction::Hide;
    if (!Accept("SetAdsLoaded", Status::Loading, hide ? Status::Showing : Status::Hiding))
        return;
    wanted = BannerAction::None;
    if (hide)
        Hide();
    else
        Show();
    // Sent after that first Show or Hide, so a listener does not see the passing status.
    events.OnLoaded.Emit(EventData());
}

template class ViewAdsCell<AdsFormat::Banner>;
template class ViewAdsCell<AdsFormat::MRec>;

}
