#pragma once

#include "engine/platform/image_codec.h"
#include "view/view_options.h"

namespace bonko {

/// Pictures of the subject side by side. Prints what each costs to draw. Throws when there is no such subject.
Bitmap MakeContactSheet(const ViewOptions& options);

}
