/*
 * Starts the ad networks, drops those that fail and then repeats load passes. `OnCreate` claims
 * the single instance, `OnFirstFrame` starts `Run`, and `Run` awaits `StartServices` before it
 * announces that all is initialized. The static calls reach the formats through `Formats`, which
 * falls back to an idle set while there is no manager. The flag and the wait tokens are kept
 * outside the manager, so that callers can wait for it before it exists.
 */
#include "ads/core/ads_manager.h"

#include "ads/core/ads_service.h"
#include "base/global.h"
#include "engine/core/time.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

constexpr int kFramesBeforeStart = 5;
constexpr float kSecondsBeforeFirstPass = 1;
constexpr float kShortestInterval = 1;

struct AdsManagerState {
    bool initialized = false;
    WaitToken<> wtWaitHasInstance;
    WaitToken<> wtWaitInitialized;
    /// Answer while there is no manager.
    AdsFormatManagers idleFormats;
};

AdsManagerState& State()
{
    return Global<AdsManagerState>();
}

void Finish(const WaitToken<>& token)
{
    if (token && token.IsUnfinished())
        token.SetResult();
}

/// The stored token, brought into line with whether its moment has come.
WaitToken<> TokenFor(WaitToken<>& stored, bool reached)
{
    // A finished token whose moment no longer holds, as when the manager has gone, is replaced
    // too; otherwise a new waiter would be called at once.
    if (!stored || (!reached && stored.IsFinished()))
        stored = WaitToken<>::Create();
    // Also finishes a token made just above, so that a caller who comes late is not left waiting.
    if (reached)
        Finish(stored);
    return stored;
}

void CallAtFinish(const WaitToken<>& token, std::function<void()> callback)
{
    if (callback)
        token.OnFinish([callback = std::move(callback)](const WaitToken<>&) { callback(); });
}

/// A network that throws as it starts has failed to start, and the others still start.
WaitToken<bool> Begin(AdsService& service)
{
    WaitToken<bool> started;
    // An empty token counts as a failure as well. Either way `StartServices` gets a finished
    // `false` and needs no case of its own.
    if (!Guarded([&] { started = service.Initialize(); }) || !started)
        started = WaitToken<bool>::CreateHasResulted(false);
    return started;
}

}

Ref<AdsManager> AdsManager::Instance()
{
    return PersistentSingleton<AdsManager>::instance();
}

bool AdsManager::IsInitialized()
{
    return State().initialized;
}

const std::vector<Ref<AdsService>>& AdsManager::ListAdsService()
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Ref<AdsService>> kNone;
    return Instance() ? Instance()->listAdsService : kNone;
}

float AdsManager::CurrentRealTime()
{
    return Time::realTime();
}

Ref<AdsService> AdsManager::GetAdsService(std::string_view serviceId)
{
    for (const Ref<AdsService>& service : ListAdsService()) {
        // The list can hold null entries: `StartServices` logs them but leaves them in place.
        if (service && service->serviceId == serviceId)
            return service;
    }
    return nullptr;
}

WaitToken<> AdsManager::WaitHasInstance()
{
    return TokenFor(State().wtWaitHasInstance, static_cast<bool>(Instance()));
}

WaitToken<> AdsManager::WaitInitialized()
{
    return TokenFor(State().wtWaitInitialized, IsInitialized());
}

void AdsManager::OnHasInstance(std::function<void()> callback)
{
    CallAtFinish(WaitHasInstance(), std::move(callback));
}

std::function<void()> AdsManager::OnInitialized(std::function<void()> callback)
{
    // Passes a copy, because the callback itself is still to be returned.
    CallAtFinish(WaitInitialized(), callback);
    return callback;
}

void AdsManager::LoadAllAdsNotReady()
{
    for (const SubAdsManager* format : Formats().allFormats())
        format->LoadAllPlacementNotReady();
}

bool AdsManager::IsShowingAnyFullScreenAds()
{
    return Interstitial().IsShowing() || Rewarded().IsShowing() || AppOpen().IsShowing();
}

AdsFormatManagers& AdsManager::Formats()
{
    // The idle set is separate from the live manager's formats and nothing is carried over, so do
    // not keep a reference taken before the manager came.
    const Ref<AdsManager> live = Instance();
    return live ? *live : State().idleFormats;
}

void AdsManager::OnCreate()
{
    // A second manager fails the claim, and the check in `OnFirstFrame` then keeps it from
    // starting the networks again.
    if (PersistentSingleton<AdsManager>::Claim(*this))
        Finish(State().wtWaitHasInstance);
}

void AdsManager::OnFirstFrame()
{
    if (Instance().get() == this)
        StartRoutine(Run());
}

void AdsManager::OnDestroy()
{
    // A duplicate that dies must not drop the tokens of the manager that lives on.
    if (Instance().get() != this)
        return;
    State().wtWaitHasInstance = {};
    State().wtWaitInitialized = {};
}

Routine AdsManager::Run()
{
    for (SubAdsManager* format : allFormats())
        format->adsManager = this;
    for (int frame = 0; frame < kFramesBeforeStart; ++frame)
        co_await EndOfFrame{};

    co_await StartServices();
    // Set before the token finishes, so that callbacks already see `IsInitialized()` as true. This
    // happens even when every network has failed and the list is empty.
    State().initialized = true;
    Finish(State().wtWaitInitialized);

    co_await WaitRealSeconds{kSecondsBeforeFirstPass};
    const float interval = adsCheckingInterval;
    while (true) {
        LoadAllAdsNotReady();
        co_await WaitRealSeconds{adsCheckingInterval < kShortestInterval ? kShortestInterval : interval};
    }
}

Routine AdsManager::StartServices()
{
    struct Start {
        Ref<AdsService> service;
        std::string serviceId;
        WaitToken<bool> token;
    };
    std::vector<Start> starts;
    // Starts every network before any is awaited, so they start side by side: waits of 2, 3 and 5
    // seconds take about 5, not 10.
    for (const Ref<AdsService>& service : listAdsService) {
        if (service)
            starts.push_back({service, service->serviceId, Begin(*service)});
        else
            Log::Error("There is null ads service in the list");
    }

    for (const Start& start : starts) {
        if (start.token.IsUnfinished())
            co_await start.token;
        // The result is read only when there is one; a token that ended without it counts as a
        // failure.
        if (!start.token.HasResulted() || !start.token.Result()) {
            // The loop walks `starts`, so erasing from the list does not disturb it. The order of
            // the rest is kept: A, B, C without B is A, C.
            std::erase(listAdsService, start.service);
            Log::Error("AdsService {} init failed -> remove", start.serviceId);
        }
    }
}

}
