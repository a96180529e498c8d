/*
 * Runs one rating flow at a time and reports it through a token. ShowRate takes the global flag
 * and starts Run, which awaits either the game's popup, followed by the store's review if there
 * are enough stars, or the store's review alone. The form writes into a result owned by Run, which
 * then finishes the token and frees the flag.
 */
#include "services/rating/rate_manager.h"

#include "base/global.h"
#include "reactive/vorlan_rx.h"
#include "services/rating/popup_loading_rate_manager.h"
#include "services/rating/popup_rate_manager.h"
#include "services/rating/rate_di.h"
#include "services/rating/store_review.h"

namespace bonko::inline RateSystem::RateManager {
namespace {

constexpr int kStarsForStoreReview = 5;

struct RateFlow {
    bool isInRateProcess = false;
};

Routine ReviewInStore(RateResultData& result)
{
    // Without a spinner the result stays as the caller made it, which is Error for both forms.
    const Ref<PopupLoadingRateManager> loading = PopupLoadingRateManager::Instance();
    if (!loading)
        co_return;
    loading->Open();
    const RateToken review = RateCrossPlatform::ShowRate();
    co_await review;
    // The spinner may have been destroyed during the review, so it is tested again.
    if (loading)
        loading->Close();
    result = review.Result();
}

Routine FullForm(RateResultData& result)
{
    const Ref<PopupRateManager> popup = PopupRateManager::OpenStatic();
    if (!popup)
        co_return;
    RateDI::IncreaseOpenCount();
    // Requests the store's ticket while the player is still choosing, which shortens the wait if
    // the review follows.
    RateCrossPlatform::PrepareForShowRate();

    // Noted as they are chosen, because a scene change may take the popup away.
    int stars = 0;
    co_await WaitUntil{[&] {
        if (popup)
            stars = popup->NumberStarRated();
        return !popup || popup->window->IsClosing() || popup->window->IsClosed();
    }};
    const bool rated = popup && popup->IsRated();
    // Choosing 4 stars and then closing reports not rated with 0 stars, but the 4 is still saved
    // below.
    result = {RateResult::HasInfo, rated, rated ? stars : 0};

    RateResultData inStore;
    if (rated && stars >= kStarsForStoreReview)
        co_await ReviewInStore(inStore);
    // The store's answer replaces the popup's only when it has something to tell; after NoInfo or
    // Error the player's own choice is kept.
    if (inStore.Result != RateResult::HasInfo) {
        RateDI::SetStarRated(stars);
        co_return;
    }
    result = inStore;
    if (result.HasStarRatedInfo())
        RateDI::SetStarRated(result.starRated);
}

Routine ShortForm(RateResultData& result)
{
    co_await ReviewInStore(result);
    // NoInfo counts as having asked, since the review ran; an Error leaves the count alone.
    if (result.Result != RateResult::Error)
        RateDI::IncreaseOpenCount();
    if (result.HasStarRatedInfo())
        RateDI::SetStarRated(result.starRated);
}

Routine Run(Routine (*form)(RateResultData&), RateToken outcome)
{
    // A form that returns before writing anything is reported as Error. An exception is logged and
    // goes no further, so the token still finishes and the flag is freed.
    RateResultData result{RateResult::Error};
    try {
        co_await form(result);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    outcome.SetResult(result);
    Global<RateFlow>().isInRateProcess = false;
}

}

RateToken ShowRate(bool withPopupRateInGame)
{
    // The exchange sets the flag and tells whether it was set already, so a refused call leaves
    // the running flow alone.
    if (std::exchange(Global<RateFlow>().isInRateProcess, true))
        return RateToken::CreateHasResulted({RateResult::Error});
    const auto outcome = RateToken::Create();
    VorlanRx::RunRoutine(Run(withPopupRateInGame ? FullForm : ShortForm, outcome));
    return outcome;
}

}
