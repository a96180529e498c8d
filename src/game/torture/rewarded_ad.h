#pragma once

#include <functional>
#include <string_view>

namespace bonko::inline Thudley {

/// Shows a rewarded ad, and calls back only if it was watched to the end: also when the scene has gone by then.
void OfferRewardedAd(std::string_view where, std::string_view reason, std::function<void()> onEarned);

}
