#pragma once

#include "base/color.h"

namespace bonko {
class Object;
class SplinePath;
class StaticScenery;
}

// The half-pipe along the race path: its drawn shell and the surface the vehicles ride on.
namespace bonko::TubeRace {

struct TrackColors {
    Color inside, rim, outside, stripes;
};

/// Adds the shell to `scenery`, and under `parent` the surface as a two-sided mesh on the track's layer. The
/// cross-section stays level whatever the path's slope: only its heading turns it.
void BuildTrack(Object& parent, StaticScenery& scenery, const SplinePath& path, const TrackColors& colors);

}
