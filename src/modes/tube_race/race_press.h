#pragma once

namespace bonko::TubeRace {

/// Whether the first finger went down this frame on the race itself rather than on the interface over it: a loading
/// screen that is still fading out, an ad, a popup or the banner.
bool PressedOnRace();

}
