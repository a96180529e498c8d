#pragma once

#include <optional>

#include "services/service_value.h"

namespace bonko {
class Decimal;
struct OnAdmobAdsPaidData;
struct OnAppLovinAdsPaidData;
}

/// Every analytics event of the game. Unless noted, each refreshes the user properties first.
namespace bonko::AnalyticsLogEventLibrary {

/// A missing or empty text makes the analytics manager refuse the event.
using Text = std::optional<std::string>;

// The general forms.
void LogEvent(std::string_view eventName, bool setAllUserProperty);
void LogEvent(std::string_view eventName, std::string parameterName, ServiceValue parameterValue,
              bool setAllUserProperty);
void LogEvent(std::string_view eventName, const ServiceValueDictionary& dictParameter, bool setAllUserProperty);

// Play.
void OpenApp();
void PlayTorture();
void PlayFlappyBird();
void PlayRace();
void PlayGreenRedLight();
void WinGreenRedLight(int level);
void LoseGreenRedLight(int level);
void PlayHideAndSeek();
void WinHideAndSeek(int level);
void LoseHideAndSeek(int level);
void PlayTubeRace();
void NumberOneTubeRace(int level);
void NotNumberOneTubeRace(int level);
void LoseTubeRace(int level);
void SelectWeapon(std::string_view weaponName);
void SelectRoom(std::string_view roomStatId);

// The wallets. Only the first refreshes. Each drops the fraction, and throws for an amount beyond 32 bits.
void PlusCoin(const Decimal& amount, const Text& where, const Text& reason);
void MinusCoin(const Decimal& amount, const Text& where, const Text& reason);
void PlusGem(const Decimal& amount, const Text& where, const Text& reason);
void MinusGem(const Decimal& amount, const Text& where, const Text& reason);

// The ad funnel.
void Firebase_Ads_Inter_Click();
void Firebase_Ads_Inter_Load();
void Firebase_Ads_Inter_Show();
void Firebase_Ads_Inter_Fail(const Text& errorMessage);
void Firebase_Ads_Rewarded_Offer(const Text& where);
void Firebase_Ads_Rewarded_Click(const Text& where);
void Firebase_Ads_Rewarded_Show(const Text& where);
void Firebase_Ads_Rewarded_Complete(const Text& where);
void Firebase_Ads_Rewarded_Fail(const Text& where, const Text& errorMessage);

// Ad shows by their place and outcome.
void RewardAdsCallShow(const Text& where, const Text& reason);
void RewardAdsFinished(const Text& where, const Text& reason);
void RewardAdsSkipped(const Text& where, const Text& reason);
void RewardAdsFailed(const Text& where, const Text& reason);
void InterAdsCallShow(const Text& where, const Text& reason);
void InterAdsFinished(const Text& where, const Text& reason);
void InterAdsSkipped(const Text& where, const Text& reason);
void InterAdsFailed(const Text& where, const Text& reason);
void BannerAdsImpression();

// The ad funnel for the attribution service. These pass the analytics manager by.
void AppsFlyer_Ads_Inter_Click();
void AppsFlyer_Ads_Inter_Loaded();
void AppsFlyer_Ads_Inter_Show();
void AppsFlyer_Ads_Rewarded_Click();
void AppsFlyer_Ads_Rewarded_Loaded();
void AppsFlyer_Ads_Rewarded_Show();

// Ad revenue. These pass the analytics manager by too, and refresh nothing.
void Firebase_AppLovin_AdImpression(const OnAppLovinAdsPaidData& data);
void Firebase_Admob_AdImpression(const OnAdmobAdsPaidData& data);
void AppsFlyer_AppLovin_AdImpression(const OnAppLovinAdsPaidData& data);
void AppsFlyer_Admob_AdImpression(const OnAdmobAdsPaidData& data);

}
