/*
 * Runs a once-a-second routine that gathers play time in memory and saves it in batches. At the
 * first frame and at each tick it compares the recorded day with today, and starts a new day when
 * they differ. That clears the time, runs the listed actions and then posts the event.
 */
#include "data/records/time_online_manager.h"

#include "base/calendar.h"
#include "base/global.h"
#include "data/missions/daily_mission_di.h"
#include "data/records/price_ads.h"
#include "data/records/time_online_di.h"
#include "data/records/ue_history.h"
#include "engine/core/scenes.h"
#include "framework/util/date_time_extension.h"

namespace bonko::inline DataSystem::inline TimeOnline {

void DefineActionPerformedWhenResetDay::Execute()
{
    DailyMissionDI::ResetNewDay();
    PriceAdsDI::ResetAllBuyWithAdsInfo();
}

Ref<TimeOnlineManager> TimeOnlineManager::Instance()
{
    return Global<Ref<TimeOnlineManager>>();
}

int TimeOnlineManager::GetSecondsOnline()
{
    // Adds the seconds not yet saved, so the figure moves between saves; without an instance, only
    // the saved part counts.
    return TimeOnlineDI::SecondsOnlineInDay() + (Instance() ? Instance()->m_secondsUnSaved : 0);
}

int TimeOnlineManager::GetMinutesOnline()
{
    return GetSecondsOnline() / 60;
}

void TimeOnlineManager::PostOnResetDay()
{
    TimeOnlineDI::onResetDay().Emit({});
}

void TimeOnlineManager::OnCreate()
{
    if (Instance()) {
        Log::Info("Chỉ nên có một TimeOnlineManager ---> xóa");
        return Destroy(object());
    }
    Global<Ref<TimeOnlineManager>>() = this;
    Scenes::KeepAcrossLoads(object());
}

void TimeOnlineManager::OnFirstFrame()
{
    m_dayOfRecord = TimeOnlineDI::DayOfRecord();
    if (!DateTimeExtension::IsToday(m_dayOfRecord))
        BeginNewDay();
    StartRoutine(Tick());
}

Routine TimeOnlineManager::Tick()
{
    for (;;) {
        co_await WaitRealSeconds{1};
        UpdatePerSecond();
    }
}

void TimeOnlineManager::UpdatePerSecond()
{
    ++m_secondsUnSaved;
    // Checked before the batch is saved, so seconds left from the old day can't land in the new
    // one. With 7 unsaved, those 7 are dropped.
    if (!DateTimeExtension::IsToday(m_dayOfRecord)) {
        BeginNewDay();
        Log::Info("Reset Time Online");
    }
    // At the default of 10, every tenth second writes the batch, so ending the game between writes
    // loses up to 9 seconds.
    if (m_savePerSeconds <= static_cast<float>(m_secondsUnSaved)) {
        TimeOnlineDI::PlusTimeOnline(m_secondsUnSaved);
        UEHistory::PlusAmountToday(UEHLibrary::online, m_secondsUnSaved);
        m_secondsUnSaved = 0;
    }
}

void TimeOnlineManager::BeginNewDay()
{
    // The time and the day are reset first, so actions and subscribers already see a fresh day and
    // the next tick doesn't begin it again.
    TimeOnlineDI::ResetTimeOnline();
    m_dayOfRecord = Calendar::Today();
    m_secondsUnSaved = 0;
    Log::Info("On Reset New Day");
    // Loops over a copy, so an action may change the list while it runs.
    for (const auto& action : std::vector(listActionPerformedWhenResetDay))
        Guarded([&] { action->Execute(); });
    PostOnResetDay();
}

}
