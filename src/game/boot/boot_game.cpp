/*
 * Runs the start of the game as one routine, from the first frame to the request for the next
 * scene. Each awaited step holds back those after it, while the loading bar fills in a routine of
 * its own. The order matters: the window is opened before the ad network starts, the services are
 * waited for before the player's records are touched, and the records are ready before analytics
 * reads them.
 */
#include "game/boot/boot_game.h"

#include "ads/networks/app_lovin/app_lovin_ads_service.h"
#include "ads/policy/first_scene_load.h"
#include "base/global.h"
#include "base/text.h"
#include "data/items/weapon_di.h"
#include "data/missions/daily_mission_di.h"
#include "data/money/money_di.h"
#include "data/records/open_game_di.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/permissions.h"
#include "framework/util/frame_rate_optimizer.h"
#include "game/boot/first_scene.h"
#include "save/save_game.h"
#include "sdk/attribution_sdk.h"
#include "sdk/sdk.h"
#include "services/analytics/analytics_log_event_library.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_set_user_property.h"
#include "services/app/firebase_manager.h"
#include "services/config/game_config_library.h"
#include "services/config/remote_config_manager.h"
#include "ui/widgets/progressor.h"

namespace bonko {
namespace {

constexpr int kSettleFrames = 5;
constexpr float kFakeProgressSeconds = 7;
constexpr float kPauseAfterConsentSeconds = 1;
constexpr float kFetchTimeOutSeconds = 3;
constexpr int kStartingCoins = 200;

}

void BootGame::OnFirstFrame()
{
    StartRoutine(Timeline());
}

Routine BootGame::Timeline()
{
    co_await Init();
    // Tested after the settling frames and before `ShowUI`, the first step to use
    // `sceneTransitioner`.
    if (WasLeft())
        co_return;
    co_await ShowUI();
    SetCustomHostAppsflyer();
    co_await AskATT();
    // Started but not awaited, so the bar moves while the steps below wait.
    RunProgressFake();
    co_await ActiveListObjectAfterAskATT();
    co_await InitAndWaitSdk();
    RequestPermission_Notification();
    InitUserData();
    SomeAnalytics();
    StopRunProgressFake();
    LoadNextScene();
}

Routine BootGame::Init()
{
    for (int frame = 0; frame < kSettleFrames; ++frame)
        co_await NextFrame{};
    FrameRateOptimizer::Optimize();
}

bool BootGame::WasLeft() const
{
    return !sceneTransitioner;
}

Routine BootGame::ShowUI()
{
    const Ref<Window> window = sceneTransitioner->window;
    window->OpenWithOption(window->CreateDefaultOpenOption());
    // `window` lives in the routine's own frame, so the captured reference stays valid while the
    // routine is suspended.
    co_await WaitUntil{[&] { return window->IsOpened(); }};
}

void BootGame::SetCustomHostAppsflyer() const
{
    if (!IsBlank(appsflyerCustomHost))
        Sdk<AttributionSdk>().SetHost("", appsflyerCustomHost);
}

Routine BootGame::AskATT()
{
    const auto started = appLovinAdsService->InitializeFromExternal();
    // This wait has no time limit, unlike the config fetch.
    co_await started;
}

void BootGame::RunProgressFake()
{
    // Ends an earlier run first, or two routines would write to the same bar.
    StopRunProgressFake();
    progressorRunningFakeCr = StartRoutine(FillBarEvenly());
}

Routine BootGame::FillBarEvenly()
{
    // Time is unscaled, so a changed time scale does not alter the pace. After 3.5 seconds the bar
    // is at 0.5; the loop ends before it ever writes a full 1.
    for (float elapsed = 0; elapsed < kFakeProgressSeconds; elapsed += Time::unscaledDeltaTime()) {
        sceneTransitioner->progressor->SetValueAndAnimateValue(elapsed / kFakeProgressSeconds);
        co_await EndOfFrame{};
    }
}

Routine BootGame::ActiveListObjectAfterAskATT()
{
    co_await WaitRealSeconds{kPauseAfterConsentSeconds};
    for (const Ref<Object>& waiting : listObjectEnableAfterAskATT)
        waiting->SetActive(true);
    co_await EndOfFrame{};
}

Routine BootGame::InitAndWaitSdk()
{
    co_await FirebaseManager::Instance().wtInit;
    co_await AnalyticsManager::Instance()->wtInit;
    const auto fetch = RemoteConfigManager::GetWaitTokenFetchConfig(kFetchTimeOutSeconds);
    co_await fetch;
    // Read after the wait, because before it the fetched values might not be in yet.
    Log::Info("GameConfigId: {}", GameConfigLibrary::gameConfigId());
}

void BootGame::RequestPermission_Notification()
{
    // Nothing waits for the answer, so the boot goes on while the player decides.
    if (!Permissions::Has(Permissions::kNotifications))
        Permissions::Request(Permissions::kNotifications);
}

void BootGame::InitUserData()
{
    // Login comes first because the calls below work on the player's records.
    SaveGame::Login();
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    MoneyDI::Coin().SetDefaultAmount(kStartingCoins);
    WeaponDI::UnlockWeaponDefault();
    // The reset has to precede today's start, or a new day would begin on the state of the last
    // one.
    DailyMissionDI::ResetIfNewDay();
    DailyMissionDI::StartDailyMissionMotorToday();
}

void BootGame::SomeAnalytics()
{
    AnalyticsSetUserProperty::SetAll();
    AnalyticsLogEventLibrary::OpenApp();
    // This launch has already been counted in `InitUserData` by the time retention is read.
    Log::Info("Retention: {}", OpenGameDI::GetRetention());
}

void BootGame::LoadNextScene()
{
    FirstSceneLoad::MarkNow();
    sceneTransitioner->LoadSceneAsync(Global<FirstScene>().name);
}

}
