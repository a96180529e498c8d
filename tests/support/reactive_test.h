#pragma once

#include "reactive/vorlan_rx.h"
#include "support/engine_test.h"

namespace bonko {

/// A fresh world whose reactive runtime has started, so that subjects and tokens answer at once.
class ReactiveTest : public EngineTest {
protected:
    ReactiveTest() { VorlanRx::AutoInitialize(); }

    /// Quits, and begins such a world again on the same data folder.
    void Restart()
    {
        EngineTest::Restart();
        VorlanRx::AutoInitialize();
    }
};

}
