/*
 * Defines the data that ad events carry, from the decision about a request to the news of a single
 * ad. All of them derive from one base that holds the request's parameters, so a listener can ask
 * any event where and why the ad was wanted. Templates over the format cover the two phases of a
 * request, while plain structs cover the cell events, with one more for failures. The aliases at
 * the end give these few types a name per format and event, so aliases for the same type are
 * interchangeable to the compiler.
 */
#pragma once

#include <optional>
#include <string>

#include "ads/core/ads_format.h"
#include "ads/core/ads_parameters.h"
#include "ads/core/ads_placement.h"
#include "engine/core/ref.h"

namespace bonko::inline Vorlan::inline AdsSystem {

// A declaration is enough here, as the events refer to the service through a Ref.
class AdsService;

/// What every ad event carries: the parameters of the request behind it.
struct AdsEventDataBase {
    // Empty both when there are no parameters at all and when they lack this key.
    std::optional<std::string> Where() const { return Find("where"); }
    std::optional<std::string> Reason() const { return Find("reason"); }
    /// These write into the caller's parameters, or make some.
    void SetWhere(std::string where) { Set("where", std::move(where)); }
    void SetReason(std::string reason) { Set("reason", std::move(reason)); }

    // A shared pointer to a map, null until someone provides or writes parameters. Copies of an
    // event share the map, so a write through one shows in the others. Two copies made while it is
    // null each get a map of their own at their first write.
    AdsParameters parameters;

private:
    // Returns a copy of the value, which stays valid if the map changes later.
    std::optional<std::string> Find(const char* key) const;
    void Set(const char* key, std::string value);
};

/// The decision about a request. A refusal names no service and no placement.
template <AdsFormat F>
struct OnAfterValidateData : AdsEventDataBase {
    // Null until the sender fills in the decision.
    ValidateResult<F> validateResult = ValidateResult<F>::Null;
    // Optional, so that having no service is distinct from a service with an empty id.
    std::optional<std::string> adsServiceIdWillShow;
    std::optional<std::string> adsPlacementNameWillShow;
};

/// The end of a request, refused or not.
template <AdsFormat F>
struct OnAfterShowData : AdsEventDataBase {
    // Null until the sender fills in the outcome.
    ShowResult<F> showResult = ShowResult<F>::Null;
    std::optional<std::string> adsServiceIdShowed;
    std::optional<std::string> adsPlacementNameShowed;
};

/// A network's news of one ad.
struct AdsCellEventDataBase : AdsEventDataBase {
    Ref<AdsService> adsService;
    AdsPlacement adsPlacement;
};

struct AdsCellEventErrorDataBase : AdsCellEventDataBase {
    // Empty when there is no code to report, so that 0 remains usable as a real code.
    std::optional<int> errorCode;
    // Unlike the code, it has no separate state for absence: with nothing set it is an empty
    // string.
    std::string errorMessage;
};

using OnAfterValidateInterstitialData = OnAfterValidateData<AdsFormat::Interstitial>;
using OnAfterShowInterstitialData = OnAfterShowData<AdsFormat::Interstitial>;
using OnInterstitialLoadedData = AdsCellEventDataBase;
using OnInterstitialLoadFailedData = AdsCellEventErrorDataBase;
using OnInterstitialDisplayedData = AdsCellEventDataBase;
using OnInterstitialClosedData = AdsCellEventDataBase;
using OnInterstitialDisplayFailedData = AdsCellEventErrorDataBase;

using OnAfterValidateRewardedData = OnAfterValidateData<AdsFormat::Rewarded>;
using OnAfterShowRewardedData = OnAfterShowData<AdsFormat::Rewarded>;
using OnRewardedLoadedData = AdsCellEventDataBase;
using OnRewardedLoadFailedData = AdsCellEventErrorDataBase;
using OnRewardedDisplayedData = AdsCellEventDataBase;
using OnRewardedClosedData = AdsCellEventDataBase;
using OnRewardedDisplayFailedData = AdsCellEventErrorDataBase;
using OnEarnedRewardData = AdsCellEventDataBase;

using OnAfterValidateAppOpenData = OnAfterValidateData<AdsFormat::AppOpen>;
using OnAfterShowAppOpenData = OnAfterShowData<AdsFormat::AppOpen>;
using OnAppOpenLoadedData = AdsCellEventDataBase;
using OnAppOpenLoadFailedData = AdsCellEventErrorDataBase;
using OnAppOpenDisplayedData = AdsCellEventDataBase;
using OnAppOpenClosedData = AdsCellEventDataBase;
using OnAppOpenDisplayFailedData = AdsCellEventErrorDataBase;

using OnAfterValidateBannerData = OnAfterValidateData<AdsFormat::Banner>;
using OnAfterShowBannerData = OnAfterShowData<AdsFormat::Banner>;
using OnBannerLoadedData = AdsCellEventDataBase;
using OnBannerLoadFailedData = AdsCellEventErrorDataBase;
using OnBannerDisplayedData = AdsCellEventDataBase;
using OnBannerClosedData = AdsCellEventDataBase;

using OnAfterValidateMRecData = OnAfterValidateData<AdsFormat::MRec>;
using OnAfterShowMRecData = OnAfterShowData<AdsFormat::MRec>;
using OnMRecLoadedData = AdsCellEventDataBase;
using OnMRecLoadFailedData = AdsCellEventErrorDataBase;
using OnMRecDisplayedData = AdsCellEventDataBase;
using OnMRecClosedData = AdsCellEventDataBase;

using OnAfterValidateNativeData = OnAfterValidateData<AdsFormat::Native>;
using OnAfterShowNativeData = OnAfterShowData<AdsFormat::Native>;
using OnNativeLoadedData = AdsCellEventDataBase;
using OnNativeLoadFailedData = AdsCellEventErrorDataBase;

}
