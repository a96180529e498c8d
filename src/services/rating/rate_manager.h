#pragma once

#include "services/rating/rate_result.h"

namespace bonko::inline RateSystem {

namespace RateManager {

/// Asks the player to rate the game. With the game's own popup, only five stars lead on to the store's review.
/// The token always finishes: with `Error` if a flow is running already or a popup is missing.
RateToken ShowRate(bool withPopupRateInGame);

}

namespace RateUtility {

/// The same, for callers that do not wait.
inline void ShowRate(bool withPopupRateInGame)
{
    RateManager::ShowRate(withPopupRateInGame);
}

}

}
