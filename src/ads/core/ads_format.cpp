/*
 * Turns ad formats and show results into text. Formats index a table by their number, while all
 * results share one template that compares by name. The returned views point at string literals,
 * so they stay valid.
 */
#include "ads/core/ads_format.h"

#include <array>

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

// Numbers would not do here: 2 is `NoAdsServiceReady` in `ShowBannerResult` but `Failed` in
// `ShowNativeResult`.
template <class Result>
std::string_view NameOf(Result result)
{
    if (result == Result::NotEnoughCondition)
        return "NotEnoughCondition";
    if (result == Result::NoAdsServiceReady)
        return "NoAdsServiceReady";
    if (result == Result::Failed)
        return "Failed";
    // `ShowNativeResult` has no `Pending`, so the test names only `Null`; naming the other would
    // not compile.
    if (!WasShown(result))
        return result == Result::Null ? "Null" : "Pending";
    if constexpr (requires { Result::Success; })
        return "Success";
    else
        return result == Result::Skipped ? "Skipped" : "Finished";
}

}

std::string_view ToString(AdsFormat format)
{
    // Must follow the order of `AdsFormat`: `AppOpen` is 4 and takes the fifth entry. `at` throws
    // beyond the last.
    constexpr std::array kNames{"Banner", "Interstitial", "Rewarded", "Native", "AppOpen", "MRec"};
    return kNames.at(static_cast<size_t>(format));
}

std::string_view WordFor(AdsFormat format)
{
    constexpr std::array kWords{"banner", "interstitial", "rewarded", "native", "appOpen", "mRec"};
    return kWords.at(static_cast<size_t>(format));
}

std::string_view ToString(ShowInterstitialResult result)
{
    return NameOf(result);
}

std::string_view ToString(ShowRewardedResult result)
{
    return NameOf(result);
}

std::string_view ToString(ShowAppOpenResult result)
{
    return NameOf(result);
}

std::string_view ToString(ShowBannerResult result)
{
    return NameOf(result);
}

std::string_view ToString(ShowMRecResult result)
{
    return NameOf(result);
}

std::string_view ToString(ShowNativeResult result)
{
    return NameOf(result);
}

}
