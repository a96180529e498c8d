#pragma once

#include <span>
#include <unordered_map>

#include "base/color.h"
#include "engine/core/ref.h"

namespace bonko {
class Label;
}

namespace bonko::inline Vorlan::inline UI {

/// The colours that some labels had when it first saw them, for effects that recolour them for a while.
class TextColors {
public:
    /// Gives every label `color`, or else its own again; one that came later gets black.
    void Apply(std::span<const Ref<Label>> labels, bool recolored, Color color);

private:
    std::unordered_map<Ref<Label>, Color> normal;
};

}
