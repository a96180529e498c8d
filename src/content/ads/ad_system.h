#pragma once

#include "engine/core/ref.h"

namespace bonko {

class Scene;
inline namespace Vorlan {
inline namespace AdsSystem {
class AppLovinAdsService;
}
}

/// Places the ads manager with its networks, conditions, overlay and listeners, under one root that survives scene
/// loads. Gives the network that the boot waits for. The trackers are not among them: they go with the analytics.
Ref<AppLovinAdsService> PlaceAdSystem(Scene& scene);

}
