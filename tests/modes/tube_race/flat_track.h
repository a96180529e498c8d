#pragma once

#include "engine/core/object.h"
#include "engine/paths/spline_path.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/track_surface.h"

namespace bonko::TubeRace {

/// A flat floor on the track's layer with its top at 0, and a straight race path along z, 2 above it.
inline Ref<SplinePath> LayFlatTrack(float length, float width = 40)
{
    Object& floor = Object::Create("Track");
    floor.layer = kTrackLayer;
    floor.SetPosition({0, -0.5f, length / 2});
    floor.Add<BoxCollider>(Vec3{width, 1, length});
    Ref<SplinePath> path = Object::Create("Path").Add<SplinePath>();
    const Vec3 points[] = {{0, 2, 0}, {0, 2, length * 0.4f}, {0, 2, length}};
    path->SetPoints(points);
    return path;
}

}
