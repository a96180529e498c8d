#pragma once

#include "base/json.h"
#include "engine/render/model.h"

namespace bonko::ModelFile {

/// The contents of the model file at a resource path; false when there is none.
Json Find(std::string_view path);

/// Builds the model that a file describes. Throws JsonError.
Model Read(const Json& file, const Recolor& recolor);
/// The same for one part on its own.
Model ReadPart(const Json& part, const Recolor& recolor);

}
