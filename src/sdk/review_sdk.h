#pragma once

#include <memory>
#include <string_view>

#include "base/task.h"

namespace bonko {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

std::string_view ToString(ReviewErrorCode code);

/// The store's leave to show its review sheet.
struct ReviewTicket {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    int number = 0;
};

/// The store's own review sheet. It never tells whether the player wrote a review, nor even saw the sheet.
class ReviewSdk {
public:
    static std::unique_ptr<ReviewSdk> MakeDefault();
    virtual ~ReviewSdk() = default;

    virtual Task<ReviewTicket> RequestReviewFlow() = 0;
    /// Ends when the sheet has gone.
    virtual Task<ReviewErrorCode> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}
