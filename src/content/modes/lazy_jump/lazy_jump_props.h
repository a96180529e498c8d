#pragma once

#include "base/json.h"

namespace bonko {
class Object;
}

namespace bonko::LazyJump {

/// Places one prop of a level file, `{"type": .., "at": [x, y], ..}`, under `level`. A bad one throws with its field.
void PlaceProp(Object& level, const Json& prop);

/// The goal, `{"kind": "bed" | "sofa" | "bath" | "net", "at": [x, y]}`.
void PlaceGoal(Object& level, const Json& goal);

/// Hands Bonko an extinguisher, in his right mitten.
void GiveExtinguisher(Object& character);

}
