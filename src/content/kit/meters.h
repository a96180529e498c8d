#pragma once

#include "content/kit/theme.h"
#include "content/kit/view.h"
#include "ui/widgets/progressor.h"

namespace bonko::kit {

/// A cream pill with an `icon()` over its left end and a number in its `label()`.
View<> Counter(Object& parent, std::string name, std::string_view icon, std::string_view text = "0");

/// A bar that shows its progressor's animated progress. With a `glideSpeed`, in bars a second of unscaled time, the
/// fill also glides up to that instead of jumping.
View<Progressor> ProgressBar(Object& parent, std::string name, Tone tone = Tone::Coral, float glideSpeed = 0);

}
