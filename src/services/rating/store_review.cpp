/*
 * Gets a review ticket from the store's SDK ahead of time and uses it to show the review sheet.
 * One global record holds the progress of the request and its ticket, shared by preparing and
 * showing. Review prepares again in case nobody did, waits while a request is under way, then
 * launches the sheet. SDK errors and exceptions are logged and end as an Error result.
 */
#include "services/rating/store_review.h"

#include "engine/core/time.h"
#include "reactive/vorlan_rx.h"
#include "sdk/review_sdk.h"
#include "sdk/sdk.h"
#include "services/app/app_links.h"

namespace bonko::inline RateSystem {
namespace {

constexpr float kTicketLifeSeconds = 180;

enum class State { None, Requesting, RequestError, ReadyToLaunch };

struct StoreReview {
    State state = State::None;
    float lastTimeReadyToLaunch = 0;
    ReviewTicket playReviewInfo;
};

Routine RequestTicket(StoreReview& review)
{
    // Marks the request as under way before it is awaited, so that preparing again meanwhile does
    // not start another.
    review.state = State::Requesting;
    // Covers each way out except a received ticket, exceptions included. If the state stayed at
    // Requesting, Review would wait without end.
    State reached = State::RequestError;
    try {
        const Task<ReviewTicket> request = Sdk<ReviewSdk>().RequestReviewFlow();
        co_await WaitUntil{[&] { return request.isCompleted(); }};
        if (request.result().error == ReviewErrorCode::NoError) {
            review.playReviewInfo = request.result();
            review.lastTimeReadyToLaunch = Time::realTime();
            reached = State::ReadyToLaunch;
        } else {
            Log::Info("Request inapp review has error: {}", ToString(request.result().error));
        }
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    review.state = reached;
}

// Takes its own copy of the ticket, so a later request cannot change it during the launch. The
// flag is left false when the launch throws.
Routine LaunchSheet(ReviewTicket ticket, bool& shown)
{
    try {
        const Task<ReviewErrorCode> launch = Sdk<ReviewSdk>().LaunchReviewFlow(ticket);
        co_await WaitUntil{[&] { return launch.isCompleted(); }};
        shown = launch.result() == ReviewErrorCode::NoError;
        if (shown)
            Log::Info("End show Google InApp Review success");
        else
            Log::Info("LaunchReviewFlow has error: {}", ToString(launch.result()));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

Routine Review(StoreReview& review, RateToken outcome)
{
    Log::Info("Start show Google InApp Review");
    // Starts nothing if a request is running or the ticket is fresh; otherwise the loop below
    // waits for the new request.
    GoogleInAppReviewRateService::PrepareForShowRate();
    while (review.state == State::Requesting)
        co_await NextFrame{};

    bool shown = false;
    if (review.state == State::ReadyToLaunch)
        co_await LaunchSheet(review.playReviewInfo, shown);
    // After a failure the ticket no longer counts as fresh, so the next attempt requests another.
    if (!shown)
        review.state = State::None;
    // The sheet does not tell whether the player left a review, so even a success is only NoInfo.
    outcome.SetResult({shown ? RateResult::NoInfo : RateResult::Error});
}

}

void RateCrossPlatform::PrepareForShowRate()
{
    GoogleInAppReviewRateService::PrepareForShowRate();
}

RateToken RateCrossPlatform::ShowRate()
{
    return GoogleInAppReviewRateService::ShowRate();
}

void GoogleInAppReviewRateService::PrepareForShowRate()
{
    StoreReview& review = Global<StoreReview>();
    // A ticket received at 100 s is still fresh at 279 s, but at 280 s its 180 s are over and
    // another is requested.
    const bool fresh =
        review.state == State::ReadyToLaunch && Time::realTime() - review.lastTimeReadyToLaunch < kTicketLifeSeconds;
    if (review.state != State::Requesting && !fresh)
        VorlanRx::RunRoutine(RequestTicket(review));
}

RateToken GoogleInAppReviewRateService::ShowRate()
{
    const auto outcome = RateToken::Create();
    VorlanRx::RunRoutine(Review(Global<StoreReview>(), outcome));
    return outcome;
}

RateToken IosRateService::ShowRate()
{
    OpenAppCrossPlatform::OpenAppMarket(AppInfo::Identifier());
    // Finished at once: it tells that the page was asked for, not that the player rated.
    return RateToken::CreateHasResulted({RateResult::NoInfo});
}

}
