#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::inline Vorlan::inline AdsSystem {

/// One of the fake network's screens. Its object is switched off between shows.
class FakeAdsScreen : public Component {
public:
    void Open();
    void Close();
    bool IsOpening() const;

protected:
    /// The button closes the screen and uses the callback up.
    void Wire(Button& button, std::function<void()>& callback);
};

/// Stands for an interstitial or a rewarded ad; its buttons pick the outcome.
class FakeAdsFullScreenUI final : public FakeAdsScreen {
public:
    static constexpr std::string_view kPath = "Vorlan/AdsSystem/FakeAds/Fake Ads Full Screen UI";

    Ref<Button> buttonSkip, buttonFinish, buttonFail;
    Ref<Label> textTitleAds;
    std::function<void()> skip, finish, fail;

    void Open(std::string_view title);

private:
    void OnCreate() override;
};

class FakeAdsAppOpenUI final : public FakeAdsScreen {
public:
    static constexpr std::string_view kPath = "Vorlan/AdsSystem/FakeAds/Fake Ads App Open UI";

    Ref<Label> textAppName;
    Ref<Button> buttonSuccess, buttonFailed;
    std::function<void()> success, failed;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

class FakeAdsBannerUI final : public FakeAdsScreen {
public:
    static constexpr std::string_view kPath = "Vorlan/AdsSystem/FakeAds/Fake Ads Banner UI";
};

}
