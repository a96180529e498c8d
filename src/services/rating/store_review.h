#pragma once

#include "services/rating/rate_result.h"

namespace bonko::inline RateSystem {

/// The review of whichever store this build is for. A failure is an `Error` result, never an exception.
namespace RateCrossPlatform {
void PrepareForShowRate();
RateToken ShowRate();
}

/// The store's review sheet, shown over the game.
namespace GoogleInAppReviewRateService {
/// Asks for a ticket, unless one is on its way or the last is still fresh.
void PrepareForShowRate();
/// Finishes with `NoInfo` or `Error`.
RateToken ShowRate();
}

/// For a store without such a sheet: opens the game's page there.
namespace IosRateService {
/// A link needs no preparing.
inline void PrepareForShowRate() {}
RateToken ShowRate();
}

}
