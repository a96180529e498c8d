#pragma once

#include "ads/core/ads_events.h"
#include "ads/formats/sub_ads_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// The time stamp of something that has not happened yet: so long ago that every interval has passed.
inline constexpr float kAdsNever = -999;

/// Which ad is wanted, and what to tell the events about it. A blank name takes any placement.
struct AdsRequest {
    std::string placementName;
    AdsParameters parameters;
};

/// The steps that a request goes through in every format.
template <AdsFormat F>
class FormatManager : public SubAdsManager {
public:
    using Result = ShowResult<F>;
    /// Always finishes with a result, and only after `OnAfterShow`.
    using Token = WaitToken<Result>;

    AdsPhaseEvents<F> PhaseEvents;

protected:
    using Validation = ValidateResult<F>;

    FormatManager() : SubAdsManager(F) {}

    /// Refuses when the conditions forbid the show or nothing is ready, and else passes the choice to `show`.
    Token ChooseAndShow(const std::string& placementName, const AdsParameters& parameters,
                        const std::function<Token(const AdsReadyData&)>& show);
    Token Refuse(Validation validation, Result result, std::string_view message, const AdsParameters& parameters);
    void Announce(Validation validation, const AdsReadyData& ad, const AdsParameters& parameters);
    /// Sees a network's show to its end, and gives the caller's token.
    Token Follow(const Token& show, const AdsReadyData& ad, const AdsParameters& parameters);
    /// A show that was canceled or faulted has failed too.
    static Result OutcomeOf(const Token& finishedShow);
    static bool HasFailed(const Token& show) { return show.IsFinished() && OutcomeOf(show) == Result::Failed; }

private:
    /// Runs before `OnAfterShow`.
    virtual void OnShowEnded(Result result, const AdsReadyData& ad) = 0;
};

}
