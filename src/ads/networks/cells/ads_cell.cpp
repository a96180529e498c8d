/*
 * Does what all cells share: releasing the provider's side, and reporting a failure first as a log
 * line and then as an event. Changing the status is left to the subclasses.
 */
#include "ads/networks/cells/ads_cell.h"

#include "ads/core/ads_service.h"
#include "reactive/vorlan_rx.h"

namespace bonko::inline Vorlan::inline AdsSystem {

AdsCell::AdsCell(AdsFormat format, AdsService& network, AdsPlacement placement)
    : format(format), network(network), serviceId(network.serviceId), placement(std::move(placement))
{}

// A throw from the provider ends here, and the caller goes on.
void AdsCell::Destroy()
{
    Guarded([this] { ExecuteDestroy(); });
}

// The text is finished here and copied into the action, so the cell need not live until it is
// written.
void AdsCell::Complain(std::string_view what) const
{
    const std::string line =
        fmt::format("{} {} ads {}. Ads Placement: {}", serviceId, WordFor(format), what, placement.name);
    VorlanRx::RunAction([line] { Log::Write(LogLevel::Error, line); });
}

void AdsCell::ReportFailure(std::string_view step, const Subject<AdsCellEventErrorDataBase>& event,
                            std::optional<int> errorCode, const std::string& errorMessage) const
{
    Complain(fmt::format("{} failed: {}", step, errorMessage));
    event.Emit({EventData(), errorCode, errorMessage});
}

}
