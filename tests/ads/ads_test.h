#pragma once

#include "ads/core/ads_manager.h"
#include "ads/networks/fake/fake_ads_service.h"
#include "content/ads/ad_prefabs.h"
#include "content/ads/ad_system.h"
#include "content/popups/service_popups.h"
#include "content/ui/ui_content.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "reactive/vorlan_rx.h"
#include "services/config/game_config_library.h"
#include "support/gui_test.h"

namespace bonko {

/// The game's own ad system on the stand-ins, in a scene that holds nothing else.
class AdsTest : public GuiTest {
protected:
    AdsTest() { Prepare(); }

    static void Prepare()
    {
        VorlanRx::AutoInitialize();
        GameConfigLibrary::DeclareDefaults();
        RegisterUiContent();
        RegisterServicePopups();
        RegisterAdPrefabs();
        SetAds(R"("consentApplies": false)");
        Scenes::Register("Ads", PlaceAdSystem);
        Scenes::Register("Other Room", [](Scene&) {});
    }

    static void Set(std::string_view json) { Settings::Overlay(Json::Parse(json, "test")); }
    static void SetAds(std::string_view members) { Set(fmt::format(R"({{"ads": {{{}}}}})", members)); }

    /// The manager exists, but has not started its networks.
    static AdsManager& Place()
    {
        Scenes::Load("Ads");
        RunFrames();
        return *AdsManager::Instance();
    }
    /// Places the system with one network only, and no conditions.
    static void PlaceOnly(std::string_view serviceId)
    {
        AdsManager& manager = Place();
        manager.listAdsService = {AdsManager::GetAdsService(serviceId)};
        for (SubAdsManager* format : manager.allFormats())
            format->listCondition.clear();
    }
    /// Until the first load pass has been answered.
    static void AwaitFirstLoads() { RunSeconds(2); }

    static FakeAdsService& Fake() { return *AdsManager::GetAdsService<FakeAdsService>(); }
    static bool IsUp(std::string_view name) { return static_cast<bool>(Scenes::Find(name)); }
    static bool IsOverlayUp() { return IsUp("Showing Ads Overlay UI"); }

    /// Waits for a button, lets some seconds pass and taps it.
    static void TapAfter(std::string_view button, float seconds)
    {
        ASSERT_TRUE(RunUntil([&] { return IsUp(button); }, 3)) << button;
        RunSeconds(seconds);
        Tap(*Scenes::Find(button));
    }
    /// Closes the stand-in's card after some seconds, and gives the show's result.
    template <class Result>
    static Result Watch(const WaitToken<Result>& show, float seconds = 0.1f)
    {
        TapAfter("buttonCloseAd", seconds);
        return RunUntil([&] { return show.IsFinished(); }, 2) ? show.Result() : Result::Null;
    }
};

}
