#pragma once

#include <functional>
#include <string_view>

namespace bonko::inline Vorlan::inline AdsSystem {

/// Shows a rewarded ad, and calls back only if it was watched to the end: also when the scene has gone by then. Wrap
/// in `Owned` what should be dropped with its component; leave unowned what pays, so that earned coins are paid.
void OfferRewardedAd(std::string_view where, std::string_view reason, std::function<void()> onEarned);

}
