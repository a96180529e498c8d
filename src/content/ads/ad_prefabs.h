#pragma once

namespace bonko {

/// Everything that the ad system and the ad stand-ins load by path.
void RegisterAdPrefabs();

}
