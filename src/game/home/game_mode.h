#pragma once

#include "engine/core/component.h"

namespace bonko {

/// The controller of a scene that can be played.
class GameMode : public Component {};

}
