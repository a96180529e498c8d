#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/core/ads_format.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// In seconds of unscaled time.
namespace AdsConst {
inline constexpr float delayTimeLoadAfterEndShow = 3;
inline constexpr float delayTimeDestroyAdsCell = 1;
}

/// These run an action after ten frames and then `delayTime` of unscaled time, whatever has died by then.
namespace AdsUtility {
void CallDelay_LoadsAdsAfterShow(float delayTime, std::function<void()> loadAction);
void CallDelay_DestroyAdsCell(float delayTime, std::function<void()> destroyAction);
}

namespace AdsSystemUtility {
/// "Talking Mode" gives "scene_talking_mode".
std::string CurrentSceneNameToWhereParameter();
}

namespace AdsErrorLogger {
/// Hears of every use of a format that a network lacks. It stays silent: the managers ask every network about
/// every format all the time.
inline void NotSupportAdsFormat(std::string_view /*adsServiceId*/, AdsFormat) {}
}

}
