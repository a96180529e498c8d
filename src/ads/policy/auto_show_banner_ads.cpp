/*
 * Requests a banner on the component's first frame and sets a global flag only when the show
 * succeeds, so after any other result the next such component asks again.
 */
#include "ads/policy/auto_show_banner_ads.h"

#include "ads/core/ads_manager.h"
#include "ads/core/ads_utility.h"
#include "base/global.h"

namespace bonko {
namespace {

struct AutoBannerState {
    bool showed = false;
};

}

bool AutoShowBannerAds::showed()
{
    return Global<AutoBannerState>().showed;
}

void AutoShowBannerAds::OnFirstFrame()
{
    if (showed())
        return;
    const std::string where = AdsSystemUtility::CurrentSceneNameToWhereParameter();
    // The callback captures nothing, so it does not need this component to outlive the request.
    AdsManager::Banner().Show(where, "auto_show").OnFinish([](const WaitToken<ShowBannerResult>& show) {
        if (show.Result() == ShowBannerResult::Success)
            Global<AutoBannerState>().showed = true;
    });
}

}
