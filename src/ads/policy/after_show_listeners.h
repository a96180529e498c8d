#pragma once

#include <string>

#include "engine/core/component.h"

namespace bonko {

/// Counts the interstitials that were shown and the rewarded ads that were finished, in today's event history.
class RecordTotalAdsWatched final : public Component {
    void OnFirstFrame() override;
};

/// Tells the player when the rewarded ad that they asked for is not to be had.
class ToastWhenShowRewardAdsFailed final : public Component {
public:
    std::string message = "Ads not available now, please try again later";

private:
    void OnFirstFrame() override;
};

}
