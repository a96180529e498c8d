#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko::inline Vorlan::inline AdsSystem {
class AppLovinAdsService;
}

namespace bonko {

/// Brings every service up behind the loading screen, readies the player's records and leads to the `FirstScene`.
/// A service that fails is passed by: only the ad network's start, with its question of consent, can hold the boot.
class BootGame : public Component {
public:
    Ref<SceneTransitioner> sceneTransitioner;
    Ref<AppLovinAdsService> appLovinAdsService;
    /// Inactive until the ad network has started, and with it the question of consent is settled.
    std::vector<Ref<Object>> listObjectEnableAfterAskATT;
    /// Blank leaves the attribution service its own.
    std::string appsflyerCustomHost = "attribution.bonko.example";

private:
    void OnFirstFrame() override;

    Routine Timeline();
    static Routine Init();
    /// A scene asked for before the boot scene was built has brought its own loading screen, and the boot's, a second
    /// one, is gone: that scene takes over and the boot, which is unloaded with it, must not go on.
    bool WasLeft() const;
    Routine ShowUI();
    void SetCustomHostAppsflyer() const;
    Routine AskATT();
    void RunProgressFake();
    Routine FillBarEvenly();
    Routine ActiveListObjectAfterAskATT();
    static Routine InitAndWaitSdk();
    static void RequestPermission_Notification();
    static void InitUserData();
    static void SomeAnalytics();
    void StopRunProgressFake() { progressorRunningFakeCr.Stop(); }
    void LoadNextScene();

    RoutineHandle progressorRunningFakeCr;
};

}
