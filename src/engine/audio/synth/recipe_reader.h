#pragma once

#include "engine/audio/synth/synthesiser.h"

namespace bonko {
class Json;
}

namespace bonko::synth {

/// Reads a recipe (docs/sounds.md). `instruments` maps the names that layers may use to their fields.
/// Throws a `JsonError` that names the field at fault.
Recipe ReadRecipe(const Json& json, const Json& instruments);

}
