/*
 * Runs one ad through its states, with settings deciding whether it loads and displays. A load
 * ends in Ready or Failed, and an ad can be shown only from Ready. Banners and MRecs are views
 * that can be hidden and shown again on the same screen, while the other kinds open a card that
 * ends the ad when it is closed. Answers go through `StandIn::Answer`, so the state is checked
 * again when they arrive.
 */
#include "sdk/ads/placeholder_ad.h"

#include "engine/core/prefab.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "sdk/ads/ad_screens.h"
#include "sdk/stand_in.h"

namespace bonko {
namespace {

const AdError kUnreachable{1, "The ad server cannot be reached"};
const AdError kNoFill{2, "No ad is on offer"};
const AdError kNotLoaded{3, "The ad is not loaded"};
const AdError kCannotDisplay{4, "The ad could not be displayed"};

struct KindFacts {
    std::string_view screenPath;
    double revenue;
};

// Gives each kind its screen and its pay in dollars for one showing; kinds without a case of their
// own count as interstitials.
KindFacts FactsOf(AdKind kind)
{
    switch (kind) {
    case AdKind::Banner: return {AdScreenPath::kBanner, 0.0004};
    case AdKind::MRec: return {AdScreenPath::kMRec, 0.0009};
    case AdKind::AppOpen: return {AdScreenPath::kAppOpen, 0.004};
    case AdKind::Rewarded:
    case AdKind::RewardedInterstitial: return {AdScreenPath::kRewarded, 0.012};
    default: return {AdScreenPath::kInterstitial, 0.006};
    }
}

bool Setting(std::string_view key)
{
    return Settings::Get("ads")[key].As<bool>();
}

}

Ref<Object> OpenAdScreen(std::string_view path)
{
    const Prefab<> prefab = LoadPrefab(path);
    if (!prefab)
        return nullptr;
    const Ref<Object> screen = Instantiate(prefab);
    Scenes::KeepAcrossLoads(*screen);
    return screen;
}

PlaceholderAd::~PlaceholderAd()
{
    Destroy(screen);
}

void PlaceholderAd::Load()
{
    // A second load would answer twice, and one during a showing would overwrite the state that
    // `Hide` relies on.
    if (currentState == State::Loading || currentState == State::Showing)
        return;
    currentState = State::Loading;
    StandIn::Answer([this] { FinishLoad(); }, this);
}

void PlaceholderAd::Show()
{
    if (kind == AdKind::Banner || kind == AdKind::MRec)
        ShowView();
    else
        StandIn::Answer([this] { ShowCard(); }, this);
}

void PlaceholderAd::Hide()
{
    if (currentState != State::Showing)
        return;
    currentState = State::Ready;
    if (screen)
        screen->SetActive(false);
}

void PlaceholderAd::FinishLoad()
{
    // Being offline outweighs the `fill` setting: the error is then `kUnreachable`, whatever
    // `fill` says.
    if (StandIn::available() && Setting("fill")) {
        currentState = State::Ready;
        onLoaded.Invoke();
    } else {
        currentState = State::Failed;
        onLoadFailed.Invoke(StandIn::available() ? kNoFill : kUnreachable);
    }
}

void PlaceholderAd::ShowCard()
{
    // Checked here and not in `Show`, as the state may change in between. Of two shows in a row,
    // the second finds the ad Showing and reports `kNotLoaded`.
    if (currentState != State::Ready)
        return onDisplayFailed.Invoke(kNotLoaded);
    screen = Setting("display") ? OpenAdScreen(FactsOf(kind).screenPath) : nullptr;
    if (!screen) {
        currentState = State::Failed;
        return onDisplayFailed.Invoke(kCannotDisplay);
    }

    if (const Ref<RewardCountdown> countdown = screen->Get<RewardCountdown>()) {
        countdown->onEarned.Add(this, [this] {
            // By setting, the reward is either paid as soon as the countdown ends or held back
            // until the card closes.
            owesReward = Setting("rewardAfterClose");
            if (!owesReward)
                onRewardEarned.Invoke();
        });
    }
    screen->Require<AdCard>().onClosed.Add(this, [this] {
        // Set before `onClosed` is invoked, so that a handler can load the next ad at once; `Load`
        // does nothing while the state is Showing.
        currentState = State::Idle;
        // The exchange clears the debt as it reads it, so that a later card does not pay it again.
        if (std::exchange(owesReward, false))
            StandIn::Answer([this] { onRewardEarned.Invoke(); }, this);
        onClosed.Invoke();
    });

    currentState = State::Showing;
    ReportRevenue();
    onDisplayed.Invoke();
}

void PlaceholderAd::ShowView()
{
    if (currentState != State::Ready)
        return;
    currentState = State::Showing;
    // A view that was hidden returns on its old screen, and leaves before the revenue is reported
    // a second time.
    if (screen)
        return screen->SetActive(true);

    screen = OpenAdScreen(FactsOf(kind).screenPath);
    if (screen) {
        screen->Require<AdView>().Place(anchor, size);
        StandIn::Answer([this] { ReportRevenue(); }, this);
    }
}

void PlaceholderAd::ReportRevenue()
{
    onRevenue.Invoke(FactsOf(kind).revenue);
}

}
