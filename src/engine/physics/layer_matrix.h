#pragma once

#include "engine/physics/layer_mask.h"

/// Which layers touch which, for solids and triggers alike; queries take no notice. At first all do. The choice
/// outlives scenes.
namespace bonko::Physics {

void SetLayersCollide(int a, int b, bool collide);
LayerMask LayersTouchedBy(int layer);

}
