#pragma once

#include <functional>
#include <string_view>

namespace bonko::inline Vorlan::inline AdsSystem {

/// Shows a rewarded ad, and calls back only if it was watched to the end: also when the scene has gone by then. Wrap
/// in `Owned` what should be dropped with its component; leave unowned what pays, so that earned coins are paid.
/// `onNoAd`, if given, is called in its place when no ad could be put on screen: none was to be had, the conditions
/// refused it, or it failed. An ad closed early, or a request made while another ad is up, calls neither.
void OfferRewardedAd(std::string_view where, std::string_view reason, std::function<void()> onEarned,
                     std::function<void()> onNoAd = {});

}
