/*
 * Runs the fake ad screens, where a button press stands for the way an ad ends. OnCreate ties each
 * button to a callback field through Wire; a press closes the screen and then runs what the field
 * holds.
 */
#include "ads/networks/fake/fake_ads_screens.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/device.h"

namespace bonko::inline Vorlan::inline AdsSystem {

void FakeAdsScreen::Open()
{
    object().SetActive(true);
}

void FakeAdsScreen::Close()
{
    object().SetActive(false);
}

bool FakeAdsScreen::IsOpening() const
{
    return object().activeInHierarchy();
}

// The field is read at the press, so it may be filled after wiring. It is emptied before the call,
// so one callback runs once and may itself set the next one.
void FakeAdsScreen::Wire(Button& button, std::function<void()>& callback)
{
    button.onClick.Add(this, [this, &callback] {
        Close();
        if (const auto chosen = std::exchange(callback, nullptr))
            chosen();
    });
}

void FakeAdsFullScreenUI::Open(std::string_view title)
{
    // Set before the screen is activated, so it does not appear with the previous title.
    textTitleAds->SetText(title);
    FakeAdsScreen::Open();
}

void FakeAdsFullScreenUI::OnCreate()
{
    Wire(*buttonSkip, skip);
    Wire(*buttonFinish, finish);
    Wire(*buttonFail, fail);
}

void FakeAdsAppOpenUI::OnCreate()
{
    Wire(*buttonSuccess, success);
    Wire(*buttonFailed, failed);
}

void FakeAdsAppOpenUI::OnFirstFrame()
{
    textAppName->SetText(Device::productName());
}

}
