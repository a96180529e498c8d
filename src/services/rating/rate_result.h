#pragma once

#include "reactive/wait_token.h"

namespace bonko::inline RateSystem {

/// `NoInfo` is a store review that ran and keeps its outcome to itself.
enum class RateResult { HasInfo, NoInfo, Error };

/// What is known of how a rating went.
struct RateResultData {
    RateResult Result = RateResult::Error;
    bool isRated = false;
    int starRated = 0;

    bool HasStarRatedInfo() const { return Result == RateResult::HasInfo && starRated > 0; }
};

using RateToken = WaitToken<RateResultData>;

}
