#pragma once

#include "engine/core/component.h"

namespace bonko {

/// Asks for an app-open ad at launch and on every return to the app. It survives scene loads and destroys a
/// duplicate's object, so give it an object of its own.
class AutoShowAppOpenAds final : public Component {
public:
    bool showWhenOpenApp = true;
    /// How long the launch waits for an ad to be ready, in real seconds.
    float showWhenOpenAppTimeout = 10;
    bool showEveryTimeResumeApp = true;

    static Ref<AutoShowAppOpenAds> Instance();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

    Routine ShowOnceReady();
    Routine ShowOnceScreenIsFree();

    RoutineHandle checkAndShowAdsWhenOpenAppCr;
    RoutineHandle checkAndShowAdsEveryTimeResumeAppCr;
};

}
