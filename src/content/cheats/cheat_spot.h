#pragma once

namespace bonko {

class Scene;

/// The developer's way in: a plain spot at the top of the screen that opens the unlock window after five quick taps,
/// and the in-game overlay, which stays away until the cheat window switches it on. Both sit apart from the mode's
/// interface, so that the hide switches leave them alone.
void PlaceCheatSpot(Scene& scene);

}
