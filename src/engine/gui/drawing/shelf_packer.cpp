#include "engine/gui/drawing/shelf_packer.h"

#include <utility>

namespace bonko {
namespace {

/// A shelf more than this many times as tall as a rectangle takes it only when no new shelf can be opened.
constexpr float kSnugHeightRatio = 1.4f;

}

std::optional<IVec2> ShelfPacker::Allocate(IVec2 size)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= side;
        if (fits && (!best || shelf.height < best->height))
            best = &shelf;
    }
    const bool snug = best && float(best->height) <= float(size.y) * kSnugHeightRatio;
    if (!snug && size.x <= side && usedHeight + size.y <= side)
        best = &shelves.emplace_back(Shelf{std::exchange(usedHeight, usedHeight + size.y), size.y, 0});
    if (!best)
        return std::nullopt;
    return IVec2{std::exchange(best->usedWidth, best->usedWidth + size.x), best->y};
}

}
