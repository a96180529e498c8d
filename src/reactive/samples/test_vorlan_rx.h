#pragma once

#include "engine/core/component.h"
#include "reactive/variable_rx.h"

namespace bonko::inline Vorlan::inline RxSystem::Examples {

/// Shows the reactive types at work, in the log. A first finger runs an action and a second a delayed one;
/// the key 2 emits `onTimeOut`, and 3 races a token against a time-out.
class TestVorlanRx : public Component {
public:
    /// For a control's event to call.
    void LogDelay();
    /// One thread emits to many observers while another unsubscribes.
    static Routine TestDeadlock();
    /// Ten threads race to finish one token; the nine that lose log an error.
    static Routine TestFinishFromThreads();

    FloatRx hp;
    Subject<> onTimeOut;
    Disposables disposables;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void TestWaitTokenTimeout();
};

}
