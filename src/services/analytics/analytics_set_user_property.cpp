/*
 * Sends the player's state as user properties, each only when it has changed since it was last
 * sent. A setter reads one or two current values and hands them to the matching `UserProperty`,
 * and the setters share the one `Properties` of the run. `SetAll` runs them together, and the
 * event libraries call it ahead of an event.
 */
#include "services/analytics/analytics_set_user_property.h"

#include "base/global.h"
#include "data/money/money_di.h"
#include "data/records/open_game_di.h"
#include "data/records/ue_history.h"
#include "services/analytics/user_property.h"
#include "services/config/game_config_library.h"

namespace bonko::AnalyticsSetUserProperty {
namespace {

/// No real count has this value, so the first refresh of a run sends them all.
constexpr int kUnsent = -999;

struct Properties {
    UserProperty<std::string> gameConfigId{"game_config_id", "not_define"};
    UserProperty<int> numberOfTimeOpenGame{"session_count", kUnsent};
    UserProperty<int> numberOfDayOpenGame{"login_day_count", kUnsent};
    UserProperty<int> coin{"coin", kUnsent};
    UserProperty<int> coinConsumed{"coin_consumed", kUnsent};
    UserProperty<int> totalCoin{"total_coin", kUnsent};
    UserProperty<int> gem{"gem", kUnsent};
    UserProperty<int> gemConsumed{"gem_consumed", kUnsent};
    UserProperty<int> totalGem{"total_gem", kUnsent};
    UserProperty<int> totalRewardAdsWatched{"rewarded_watched", kUnsent};
    UserProperty<int> totalInterstitialAdsWatched{"inter_watched", kUnsent};
    UserProperty<int> daysPlayed{"days_played", kUnsent};
    UserProperty<int> retention{"retent_type", kUnsent};
};

Properties& Sent()
{
    return Global<Properties>();
}

int TotalOf(const char* eventName)
{
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because converting one beyond the range of int is undefined: a
    // total of 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(UEHistory::GetTotalAmount(eventName), Limits::min(), Limits::max()));
}

}

void SetGameConfigId()
{
    Sent().gameConfigId.SetIfChanged(GameConfigLibrary::gameConfigId());
}

void SetSoLanVaSoNgayMoGame()
{
    Sent().numberOfTimeOpenGame.SetIfChanged(OpenGameDI::NumberOfTimeOpenGame());
    Sent().numberOfDayOpenGame.SetIfChanged(OpenGameDI::NumberOfDayOpenGame());
}

void SetCoin()
{
    // Not clamped as in `TotalOf`: a balance beyond 32 bits throws.
    Sent().coin.SetIfChanged(MoneyDI::Coin().Amount().ToInt());
}

void SetCoinConsumed()
{
    // Sums what was spent, so it does not fall when coins come in: with 100 in plus_coin and 30 in
    // minus_coin, coin_consumed is 30 and total_coin is 100.
    Sent().coinConsumed.SetIfChanged(TotalOf(UEHLibrary::minus_coin));
}

void SetTotalCoin()
{
    Sent().totalCoin.SetIfChanged(TotalOf(UEHLibrary::plus_coin));
}

void SetGem()
{
    Sent().gem.SetIfChanged(MoneyDI::Gem().Amount().ToInt());
}

void SetGemConsumed()
{
    Sent().gemConsumed.SetIfChanged(TotalOf(UEHLibrary::minus_gem));
}

void SetTotalGem()
{
    Sent().totalGem.SetIfChanged(TotalOf(UEHLibrary::plus_gem));
}

void SetTotalRewardAdsWatched()
{
    Sent().totalRewardAdsWatched.SetIfChanged(TotalOf(UEHLibrary::watch_rewarded_ads));
}

void SetTotalInterstitialAdsWatched()
{
    Sent().totalInterstitialAdsWatched.SetIfChanged(TotalOf(UEHLibrary::watch_inter_ads));
}

void SetDaysPlayed()
{
    // The same count as `login_day_count`, sent under a second name.
    Sent().daysPlayed.SetIfChanged(OpenGameDI::NumberOfDayOpenGame());
}

void SetRetention()
{
    Sent().retention.SetIfChanged(OpenGameDI::GetRetention());
}

void SetAll()
{
    // One guard around them all: a setter that throws skips those after it, but the caller's event
    // still goes out.
    Guarded([] {
        SetGameConfigId();
        SetSoLanVaSoNgayMoGame();
        SetCoin();
        SetCoinConsumed();
        SetTotalCoin();
        SetGem();
        SetGemConsumed();
        SetTotalGem();
        SetTotalRewardAdsWatched();
        SetTotalInterstitialAdsWatched();
        SetDaysPlayed();
        SetRetention();
    });
}

}
