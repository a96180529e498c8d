#pragma once

#include "ads/core/ads_selection.h"

// The game's rules for when an ad may come unasked. Their figures are remote configuration.
namespace bonko {

/// Keeps an interstitial away from the last one, from the last rewarded ad and from the start of the game.
class InterstitialConditionTime final : public AdsCondition {
public:
    bool CanShow() override;
};

/// Keeps an app-open ad away from the last full-screen ad of any format.
class AppOpenAdsConditionTime final : public AdsCondition {
public:
    bool CanShow() override;
};

/// Spares a new player's first launches.
class AOAConditionNumberTimeOpenGame final : public AdsCondition {
public:
    bool CanShow() override;
};

/// Forbids its format to a player who has removed the ads.
class AdsConditionRemovedAdsForever final : public AdsCondition {
public:
    bool CanShow() override;
};

}
