#pragma once

#include <string>

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class NativePanel;

struct TestBase {
    std::string message = "nothing";
};

struct TestInherit : TestBase {};

/// Tries out each format; bind its calls to buttons. The results go to the log.
class TestAdsSystem final : public Component {
public:
    Ref<NativePanel> nativePanel;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void ShowBanner();
    void HideAllBanners();
    void ShowNative();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}
