#pragma once

#include "data/money/money_displayer.h"
#include "ui/window/window.h"

namespace bonko {
class Button;
}

namespace bonko::inline Thudley {

/// A popup that offers coins for an ad, once each time that it opens, and can be refused only after a moment.
class CoinOfferPopup : public Component {
public:
    Ref<WindowSystem::Window> window;
    Ref<Label> textCoinReward;
    Ref<Button> buttonRefuse;
    Ref<MoneyDisplayer> coinDisplayer;

    Ref<WindowSystem::Window> Window() const { return window; }

protected:
    void OnCreate() override;
    /// What happens between the opening and the refuse button's appearance.
    virtual Routine Present() = 0;
    /// After the ad's coins have been paid.
    virtual void OnClaimed() {}

    /// Pays for a finished ad, flies the coins from the button to the counter, and then closes.
    void ClaimByAd(std::string_view where, std::string_view reason, int coins, Ref<Button> from);

private:
    void Window_OnOpen(const WindowEventData& data);
    void ButtonRefuse_OnClick() { window->Close(); }
    Routine WindowOpenTimeline();

    bool claimedReward = false;
};

/// Follows the ragdoll's burst.
class PopupTortureRewardManager : public CoinOfferPopup {
public:
    static constexpr std::string_view kWindowName = "popup torture reward";
    static constexpr int coinReward = 500;

    Ref<Button> buttonClaimReward;

    static Ref<PopupTortureRewardManager> GetWindow();

private:
    void OnCreate() override;
    Routine Present() override;
    void ButtonClaimReward_OnClick();
};

/// Pays as it opens, and offers as much again.
class PopupCompleteRoomRewardManager : public CoinOfferPopup {
public:
    static constexpr std::string_view kWindowName = "popup complete room reward";

    int coinReward = 50;
    Ref<Button> buttonMultiReward;

    static Ref<PopupCompleteRoomRewardManager> GetWindow();

private:
    void OnCreate() override;
    Routine Present() override;
    void OnClaimed() override;
    void ButtonMultiReward_OnClick();
    void DoTextCoinReward(int from, int to, float duration);
};

}
