#pragma once

/// The game's thirteen user properties. Each function reads the saved records and sends what has changed in this run.
namespace bonko::AnalyticsSetUserProperty {

void SetGameConfigId();
/// The number of launches, and of days with one.
void SetSoLanVaSoNgayMoGame();
void SetCoin();
void SetCoinConsumed();
void SetTotalCoin();
void SetGem();
void SetGemConsumed();
void SetTotalGem();
void SetTotalRewardAdsWatched();
void SetTotalInterstitialAdsWatched();
void SetDaysPlayed();
void SetRetention();

/// All of the above, in order. An exception is logged and ends the refresh there.
void SetAll();

}
