#pragma once

#include "base/math.h"

#include <optional>
#include <vector>

namespace bonko {

/// Hands out rectangles of a square, side by side on shelves of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side) {}

    /// The corner of a free rectangle of this size, or none when there is no room.
    std::optional<IVec2> Allocate(IVec2 size);

private:
    struct Shelf {
        int y, height, usedWidth;
    };

    int side;
    int usedHeight = 0;
    std::vector<Shelf> shelves;
};

}
