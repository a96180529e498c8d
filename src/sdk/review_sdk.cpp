/*
 * Stands in for the store's review sheet: both calls answer late through `StandIn`, with success
 * or, while the services are set as down, with an error of their own.
 */
#include "sdk/review_sdk.h"

#include "sdk/stand_in.h"

namespace bonko {
namespace {

class ReviewStandIn final : public ReviewSdk {
    Task<ReviewTicket> RequestReviewFlow() override
    {
        return StandIn::AnswerWith(ReviewTicket{IfDown(ReviewErrorCode::ErrorRequestingFlow), ++ticketsGiven});
    }

    Task<ReviewErrorCode> LaunchReviewFlow(const ReviewTicket&) override
    {
        return StandIn::AnswerWith(IfDown(ReviewErrorCode::ErrorLaunchingFlow));
    }

    static ReviewErrorCode IfDown(ReviewErrorCode error)
    {
        return StandIn::available() ? ReviewErrorCode::NoError : error;
    }

    int ticketsGiven = 0;
};

}

std::string_view ToString(ReviewErrorCode code)
{
    constexpr std::array kNames{"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow"};
    // Indexed by the enumerator's value, so the names must keep the enum's order; `at` throws for
    // a value outside it.
    return kNames.at(static_cast<size_t>(code));
}

std::unique_ptr<ReviewSdk> ReviewSdk::MakeDefault()
{
    return std::make_unique<ReviewStandIn>();
}

}
