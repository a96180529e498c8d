#pragma once

#include <string>

/// The game's remotely configurable values. Each is its default until the fetch has succeeded.
namespace bonko::GameConfigLibrary {

/// The start-up hook: declares the defaults, and logs how the fetch goes.
void AutoInitGameConfigManager();
/// The first half of that alone.
void DeclareDefaults();

/// Names the set of values that was delivered.
std::string gameConfigId();
/// Seconds from the end of an interstitial to the next.
int interInterval();
/// Seconds from the end of a rewarded ad to the next interstitial.
int interIntervalFromRewarded();
/// Seconds from the boot's end, and from the end of an interstitial, to the next one.
int interIntervalSwitchRoom();
/// Seconds from any full-screen ad to the next app-open ad.
int appOpenAdsInterval();
/// Launches needed before app-open ads are allowed.
int appOpenAds_Condition_NumberOpenApp();

}
