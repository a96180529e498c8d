#pragma once

#include <atomic>

#include "ads/core/ads_events.h"
#include "base/log.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// One ad of one network: loaded once, then thrown away after its show or its failure. The cell classes own the
/// status, the log lines and the events, so that all networks behave alike; a network's subclass only talks to its
/// provider and reports back through the protected calls, from any thread.
class AdsCell : public Entity {
public:
    Ref<AdsService> adsService() const { return network; }
    const AdsPlacement& adsPlacement() const { return placement; }
    /// Those of the request that it serves; every event carries them.
    AdsParameters Parameters;

    /// Releases what the provider holds. The status stays.
    void Destroy();

protected:
    AdsCell(AdsFormat format, AdsService& network, AdsPlacement placement);

    virtual void ExecuteLoad() = 0;
    virtual void ExecuteDestroy() = 0;

    AdsCellEventDataBase EventData() const { return {{Parameters}, network, placement}; }
    /// Logs an error such as "fake rewarded ads <what>. Ads Placement: default".
    void Complain(std::string_view what) const;
    /// `step` is "load" or "show".
    void ReportFailure(std::string_view step, const Subject<AdsCellEventErrorDataBase>& event,
                       std::optional<int> errorCode, const std::string& errorMessage) const;

private:
    AdsFormat format;
    Ref<AdsService> network;
    std::string serviceId;
    AdsPlacement placement;
};

enum class InterstitialAdsCellStatus { Failed = -1, WaitToLoad, Loading, WaitToShow, Showing, ShowSuccess };
enum class RewardedAdsCellStatus { Failed = -1, WaitToLoad, Loading, WaitToShow, Showing, Skipped, Finished };
/// `Hiding` is loaded but not on screen.
enum class BannerAdsCellStatus { Failed = -1, WaitToLoad, Loading, Hiding, Showing };
using AppOpenAdsCellStatus = InterstitialAdsCellStatus;
using NativeAdsCellStatus = InterstitialAdsCellStatus;
using MRecAdsCellStatus = BannerAdsCellStatus;

/// The start of every cell's life: from `WaitToLoad` through `Loading`, perhaps to `Failed`.
template <class CellStatus>
class LoadingAdsCell : public AdsCell {
public:
    using Status = CellStatus;

    Status AdsStatus() const { return status; }

    /// Only from `WaitToLoad`.
    void Load()
    {
        if (Move(Status::WaitToLoad, Status::Loading))
            Attempt([this] { ExecuteLoad(); });
    }

protected:
    LoadingAdsCell(AdsFormat format, AdsService& network, AdsPlacement placement, AdsLoadEvents events)
        : AdsCell(format, network, std::move(placement)), loadEvents(std::move(events))
    {}

    void SetAdsLoadFailed(std::optional<int> errorCode, const std::string& errorMessage)
    {
        if (Accept("SetAdsLoadFailed", Status::Loading, Status::Failed))
            ReportFailure("load", loadEvents.OnLoadFailed, errorCode, errorMessage);
    }

    /// False, changing nothing, in any status but `from`.
    bool Move(Status from, Status to) { return status.compare_exchange_strong(from, to); }
    /// `Move` for a provider's report, which is logged when it comes in the wrong status.
    bool Accept(std::string_view report, Status from, Status to)
    {
        if (Move(from, to))
            return true;
        const std::string_view expected = from == Status::Loading ? "Loading" : "Showing";
        Complain(fmt::format("cannot {} because AdsStatus is not {}", report, expected));
        return false;
    }
    /// Calls the provider. If that throws, the cell has failed.
    template <class Call>
    void Attempt(Call call)
    {
        if (!Guarded(call))
            status = Status::Failed;
    }

    const AdsLoadEvents loadEvents;

private:
    std::atomic<Status> status{Status::WaitToLoad};
};

/// A cell that waits, loaded, for its one show.
template <class Status>
class PreloadedAdsCell : public LoadingAdsCell<Status> {
protected:
    using LoadingAdsCell<Status>::LoadingAdsCell;

    void SetAdsLoaded()
    {
        if (this->Accept("SetAdsLoaded", Status::Loading, Status::WaitToShow))
            this->loadEvents.OnLoaded.Emit(this->EventData());
    }

    /// Moves to `Showing`, or says why not.
    bool BeginShow()
    {
        if (this->Move(Status::WaitToShow, Status::Showing))
            return true;
        this->Complain("cannot show because not wait to show");
        return false;
    }
};

}
