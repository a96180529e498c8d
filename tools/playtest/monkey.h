#pragma once

namespace bonko::playtest {

class Driver;

/// Seeded random taps, drags, holds and pauses, mostly on what is tappable. Ends resumed, with the finger lifted.
void PlayLikeAMonkey(Driver& driver, double seconds);

}
