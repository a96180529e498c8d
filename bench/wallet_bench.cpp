/*
 * Times one coin gain through everything that listens to it, with no history and with a year of
 * it. ScratchSave must come first, so that the records go to a temporary folder; analytics starts
 * next, and only then is the history filled. After the loop the journal is checked, so a chain
 * that sent nothing fails instead of looking fast.
 */
#include <benchmark/benchmark.h>

#include "base/calendar.h"
#include "data/money/money_di.h"
#include "data/records/open_game_di.h"
#include "data/records/ue_history.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "scratch_save.h"
#include "sdk/analytics_journal.h"
#include "services/analytics/analytics_back_ends.h"
#include "services/analytics/analytics_log_money_on_changed.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/game_config_library.h"

namespace bonko {
namespace {

/// Far more than a frame ever has.
constexpr int kGainsPerJournalWrite = 100;

void StartAnalytics()
{
    VorlanRx::AutoInitialize();
    GameConfigLibrary::DeclareDefaults();
    Object& analytics = Object::Create("analytics");
    auto& manager = analytics.Add<AnalyticsManager>();
    // The service list is filled before any frame runs, so the manager's start-up finds it in
    // place.
    manager.listAnalyticsService = {analytics.Add<FirebaseAnalyticsService>()};
    analytics.Add<AnalyticsLogMoneyOnChanged>();
    // Start-up needs frames to go forward. This loop has no limit, so it ends only if the start-up
    // does.
    while (manager.wtInit.IsUnfinished())
        RunFrame(0.1);
}

/// The whole chain: the inventory, the history, all thirteen user properties and the event.
void WalletPlusWithDaysOfHistory(benchmark::State& state)
{
    const ScratchSave save;
    StartAnalytics();
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    // Starts at yesterday, which leaves today to the timed gains. With 365 days it writes 1095
    // records, with 0 none.
    for (int day = 1; day <= state.range(0); ++day) {
        for (const char* event : {UEHLibrary::online, UEHLibrary::plus_coin, UEHLibrary::minus_coin})
            UEHistory::PlusAmountOfDate(Calendar::Today().AddDays(-day), event, 10);
    }

    int gains = 0;
    for (auto _ : state) {
        MoneyDI::Coin().Plus(10, "popup_win", "reward");
        // One flush is spread over 100 gains, which also keeps the pending events bounded.
        if (++gains % kGainsPerJournalWrite == 0)
            AnalyticsJournal::Flush();
    }
    if (!AnalyticsJournal::HasEvent("plus_coin"))
        state.SkipWithError("The event was not sent");
    state.SetLabel("budget 20 us");
}
BENCHMARK(WalletPlusWithDaysOfHistory)->Arg(0)->Arg(365);

}
}
