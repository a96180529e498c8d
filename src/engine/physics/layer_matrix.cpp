/*
 * Stores for each layer the layers that it ignores, so that a zeroed matrix lets all of them
 * touch.
 */
#include "engine/physics/layer_matrix.h"

#include <array>
#include <limits>

#include "base/global.h"

namespace bonko::Physics {
namespace {

struct LayerMatrix {
    std::array<LayerMask, std::numeric_limits<LayerMask>::digits> ignored{};
};

}

void SetLayersCollide(int a, int b, bool collide)
{
    // Writes both directions, so that the matrix stays symmetric.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& ignored = Global<LayerMatrix>().ignored.at(layer);
        ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
    }
}

LayerMask LayersTouchedBy(int layer)
{
    return ~Global<LayerMatrix>().ignored.at(layer);
}

}
