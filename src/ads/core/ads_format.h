#pragma once

#include <string_view>

namespace bonko::inline Vorlan::inline AdsSystem {

enum class AdsFormat { Banner, Interstitial, Rewarded, Native, AppOpen, MRec };

/// As in the code: "AppOpen".
std::string_view ToString(AdsFormat format);
/// As in log lines: "appOpen".
std::string_view WordFor(AdsFormat format);

// How a request ended. `Pending` (another ad is up), `NotEnoughCondition` and `NoAdsServiceReady` are refusals.
// The same name has different numbers in different formats, so never convert by number.

/// `Skipped` and `Finished` both mean that it was shown.
enum class ShowInterstitialResult {
    Null = -1,
    Pending,
    NotEnoughCondition,
    NoAdsServiceReady,
    Failed,
    Skipped,
    Finished
};
/// Only `Finished` has earned the reward.
enum class ShowRewardedResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Skipped, Finished };
enum class ShowAppOpenResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Success };
enum class ShowBannerResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Success };
enum class ShowMRecResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Success };
enum class ShowNativeResult { Null = -1, NotEnoughCondition, NoAdsServiceReady, Failed, Success };

std::string_view ToString(ShowInterstitialResult result);
std::string_view ToString(ShowRewardedResult result);
std::string_view ToString(ShowAppOpenResult result);
std::string_view ToString(ShowBannerResult result);
std::string_view ToString(ShowMRecResult result);
std::string_view ToString(ShowNativeResult result);

// What was decided about a request. `Success` means that it was handed to a network.
enum class ValidateFullScreenResult {
    Null = -1,
    Pending,
    NotEnoughCondition,
    NoAdsServiceReady,
    Success,
    SuccessButFailedOnShow
};
enum class ValidateViewResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Success };
enum class ValidateNativeResult { Null = -1, NotEnoughCondition, NoAdsServiceReady, Success, SuccessButFailedOnShow };

using ValidateInterstitialResult = ValidateFullScreenResult;
using ValidateRewardedResult = ValidateFullScreenResult;
using ValidateAppOpenResult = ValidateFullScreenResult;
using ValidateBannerResult = ValidateViewResult;
using ValidateMRecResult = ValidateViewResult;

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

enum class MRecPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// In the networks' points. A smart banner is as wide as the screen.
struct BannerSize {
    constexpr BannerSize() = default;
    constexpr BannerSize(int width, int height) : width(width), height(height) {}
    constexpr explicit BannerSize(bool isSmartBanner) : isSmartBanner(isSmartBanner) {}

    static const BannerSize Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner;

    bool isSmartBanner = false;
    int width = 0;
    int height = 0;
};
inline constexpr BannerSize BannerSize::Banner{320, 50};
inline constexpr BannerSize BannerSize::MediumRectangle{300, 250};
inline constexpr BannerSize BannerSize::IABBanner{468, 60};
inline constexpr BannerSize BannerSize::Leaderboard{728, 90};
inline constexpr BannerSize BannerSize::SmartBanner{true};

struct MRecSize {
    static const MRecSize Default;

    int width = 300;
    int height = 250;
};
inline constexpr MRecSize MRecSize::Default{};

/// The types that tell one format from another. Banners and MRecs, which stay beside the game, are the "views".
template <AdsFormat>
struct AdsTraits;

template <>
struct AdsTraits<AdsFormat::Interstitial> {
    using Result = ShowInterstitialResult;
    using Validation = ValidateInterstitialResult;
};

template <>
struct AdsTraits<AdsFormat::Rewarded> {
    using Result = ShowRewardedResult;
    using Validation = ValidateRewardedResult;
};

template <>
struct AdsTraits<AdsFormat::AppOpen> {
    using Result = ShowAppOpenResult;
    using Validation = ValidateAppOpenResult;
};

template <>
struct AdsTraits<AdsFormat::Native> {
    using Result = ShowNativeResult;
    using Validation = ValidateNativeResult;
};

template <>
struct AdsTraits<AdsFormat::Banner> {
    using Result = ShowBannerResult;
    using Validation = ValidateBannerResult;
    using Position = BannerPosition;
    using Size = BannerSize;
    static constexpr Position kDefaultPosition = BannerPosition::Bottom;
    static constexpr Size kDefaultSize = BannerSize::SmartBanner;
};

template <>
struct AdsTraits<AdsFormat::MRec> {
    using Result = ShowMRecResult;
    using Validation = ValidateMRecResult;
    using Position = MRecPosition;
    using Size = MRecSize;
    static constexpr Position kDefaultPosition = MRecPosition::CenterLeft;
    static constexpr Size kDefaultSize = MRecSize::Default;
};

template <AdsFormat F>
using ShowResult = typename AdsTraits<F>::Result;
template <AdsFormat F>
using ValidateResult = typename AdsTraits<F>::Validation;
template <AdsFormat F>
using ViewPosition = typename AdsTraits<F>::Position;
template <AdsFormat F>
using ViewSize = typename AdsTraits<F>::Size;

/// Whether the player got to see the ad, however briefly.
template <class Result>
constexpr bool WasShown(Result result)
{
    if constexpr (requires { Result::Success; })
        return result == Result::Success;
    else
        return result == Result::Skipped || result == Result::Finished;
}

}
