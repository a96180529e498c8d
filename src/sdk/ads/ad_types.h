#pragma once

#include <string>

#include "engine/core/event.h"

namespace bonko {

/// What an ad provider can serve. The game asks for none of the last two, but hears of their revenue.
enum class AdKind { Banner, Interstitial, Rewarded, AppOpen, MRec, CrossPromotion, RewardedInterstitial };
inline constexpr int kAdKindCount = 7;

struct AdError {
    int code = 0;
    std::string message;
};

/// The life of an ad. `Id` says which one, where several share the events.
template <class... Id>
struct AdLifeEvents {
    Event<Id...> onLoaded;
    Event<Id..., const AdError&> onLoadFailed;
    /// A show of a full-screen ad ends in `onDisplayFailed`, or in `onDisplayed` and then `onClosed`.
    /// A banner or an MRec raises those two when it opens out over the game and folds away again.
    Event<Id...> onDisplayed;
    Event<Id..., const AdError&> onDisplayFailed;
    Event<Id...> onClosed;
    /// Before `onClosed`, or shortly after.
    Event<Id...> onRewardEarned;

    /// Removes one listener from all of them.
    void Detach(Owner listener)
    {
        for (Event<Id...>* event : {&onLoaded, &onDisplayed, &onClosed, &onRewardEarned})
            event->RemoveAllOf(listener);
        onLoadFailed.RemoveAllOf(listener);
        onDisplayFailed.RemoveAllOf(listener);
    }
};

}
