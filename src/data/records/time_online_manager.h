#pragma once

#include <vector>

#include "base/date_time.h"
#include "engine/core/component.h"

namespace bonko::inline DataSystem::inline TimeOnline {

/// Something that the day clock does at each new day.
class IActionPerformedWhenResetDay : public Component {
public:
    virtual void Execute() = 0;
};

/// The game's own: draws the day's missions and clears the buy-with-ads counters.
class DefineActionPerformedWhenResetDay : public IActionPerformedWhenResetDay {
public:
    void Execute() override;
};

/// The day clock: counts seconds of play, and notices when the local date is no longer the recorded one, also when
/// the clock was set back. The first one survives scene loads.
class TimeOnlineManager : public Component {
public:
    float m_savePerSeconds = 10;
    std::vector<Ref<IActionPerformedWhenResetDay>> listActionPerformedWhenResetDay;

    static Ref<TimeOnlineManager> Instance();
    /// Today's, saved or not.
    static int GetSecondsOnline();
    static int GetMinutesOnline();
    static void PostOnResetDay();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine Tick();
    void UpdatePerSecond();
    void BeginNewDay();

    int m_secondsUnSaved = 0;
    DateTime m_dayOfRecord;
};

}
