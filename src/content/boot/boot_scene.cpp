#include "content/boot/boot_scene.h"

#include "ads/policy/ads_trackers.h"
#include "content/ads/ad_system.h"
#include "content/kit/kit.h"
#include "content/ui/transition_screen.h"
#include "data/records/time_online_manager.h"
#include "engine/core/scene.h"
#include "game/boot/boot_game.h"
#include "services/analytics/analytics_back_ends.h"
#include "services/analytics/analytics_log_money_on_changed.h"
#include "services/analytics/analytics_manager.h"
#include "services/app/cloud_messaging_manager.h"
#include "services/config/firebase_remote_config_service.h"
#include "services/config/remote_config_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

SceneTransitioner& PlaceLoadingScreen(Scene& scene)
{
    // What the loading screen fades in over.
    kit::Picture(kit::FullScreen(scene.Create("backdrop")), "sky", "ui/sky").Fill();

    SceneTransitioner& transitioner = BuildTransitionScreen(scene.Create("sceneTransitioner"));
    transitioner.isDefault = true;
    return transitioner;
}

void PlaceAudio(Scene& scene)
{
    Object& audio = scene.Create("Audio Manager");
    audio.Add<AudioManager>();
    audio.Add<AutoLoadVolumeSaved>();
}

/// Active from the start: were its first frame to follow the boot's, a new day's missions would be drawn twice.
void PlaceDayClock(Scene& scene)
{
    Object& clock = scene.Create("Time Online Manager");
    auto& manager = clock.Add<TimeOnlineManager>();
    manager.listActionPerformedWhenResetDay = {clock.Add<DefineActionPerformedWhenResetDay>()};
}

/// It tells nothing about the player, so it need not wait for consent and is done by the time the boot asks.
void PlaceRemoteConfig(Scene& scene)
{
    Object& config = scene.Create("Remote Config Manager");
    auto& manager = config.Add<RemoteConfigManager>();
    manager.remoteConfigService = config.Add<FirebaseRemoteConfigService>();
}

/// They wake only once the manager takes events, or a quick first ad would be reported too early and refused.
void PlaceAdTrackers(AnalyticsManager& manager)
{
    const Ref<Object> trackers = manager.object().AddChild("adTrackers");
    trackers->Add<ZQR_Tracking_Firebase>();
    trackers->Add<ZQR_Tracking_AppsFlyer>();
    trackers->SetActive(false);
    manager.wtInit.OnFinish([trackers](const WaitToken<InitStatus>&) { trackers->SetActive(true); }, trackers);
}

Object& PlaceAnalytics(Scene& scene)
{
    Object& analytics = scene.Create("Analytics Manager");
    auto& manager = analytics.Add<AnalyticsManager>();
    manager.listAnalyticsService = {analytics.Add<FirebaseAnalyticsService>()};
    analytics.Add<AnalyticsLogMoneyOnChanged>();
    PlaceAdTrackers(manager);
    return analytics;
}

Object& PlaceMessaging(Scene& scene)
{
    return scene.Create("Cloud Messaging Manager").Add<CloudMessagingManager>().object();
}

}

// The pools, the state machines and the toasts are not here: they make themselves.
void BuildBootScene(Scene& scene)
{
    scene.Create("Window Manager").Add<WindowManager>();
    PlaceAudio(scene);
    PlaceDayClock(scene);
    PlaceRemoteConfig(scene);

    auto& boot = scene.Create("boot").Add<BootGame>();
    boot.sceneTransitioner = PlaceLoadingScreen(scene);
    boot.appLovinAdsService = PlaceAdSystem(scene);
    boot.listObjectEnableAfterAskATT = {PlaceAnalytics(scene), PlaceMessaging(scene)};
    for (const Ref<Object>& waiting : boot.listObjectEnableAfterAskATT)
        waiting->SetActive(false);
}

}
