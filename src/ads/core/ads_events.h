#pragma once

#include "ads/core/ads_event_data.h"
#include "reactive/subject.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// A format manager emits exactly one of each, in this order, for every request.
template <AdsFormat F>
struct AdsPhaseEvents {
    Subject<OnAfterValidateData<F>> OnAfterValidate;
    Subject<OnAfterShowData<F>> OnAfterShow;
};

using InterstitialPhaseEvents = AdsPhaseEvents<AdsFormat::Interstitial>;
using RewardedPhaseEvents = AdsPhaseEvents<AdsFormat::Rewarded>;
using AppOpenPhaseEvents = AdsPhaseEvents<AdsFormat::AppOpen>;
using BannerPhaseEvents = AdsPhaseEvents<AdsFormat::Banner>;
using MRecPhaseEvents = AdsPhaseEvents<AdsFormat::MRec>;
using NativePhaseEvents = AdsPhaseEvents<AdsFormat::Native>;

// What the ad cells of all networks report. Each kind adds to the one before.
struct AdsLoadEvents {
    Subject<AdsCellEventDataBase> OnLoaded;
    Subject<AdsCellEventErrorDataBase> OnLoadFailed;
};

struct AdsDisplayEvents : AdsLoadEvents {
    Subject<AdsCellEventDataBase> OnDisplayed;
    Subject<AdsCellEventDataBase> OnClosed;
};

struct FullScreenEvents : AdsDisplayEvents {
    Subject<AdsCellEventErrorDataBase> OnDisplayFailed;
};

struct RewardedEvents : FullScreenEvents {
    /// Comes instead of `OnClosed`.
    Subject<OnEarnedRewardData> OnEarnedReward;
};

using InterstitialEvents = FullScreenEvents;
using AppOpenEvents = FullScreenEvents;
using BannerEvents = AdsDisplayEvents;
using MRecEvents = AdsDisplayEvents;
using NativeEvents = AdsLoadEvents;

template <AdsFormat F>
using FullScreenEventsOf = std::conditional_t<F == AdsFormat::Rewarded, RewardedEvents, FullScreenEvents>;

}
