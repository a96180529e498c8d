/*
 * Notes the bounds of every mesh under the scenery on the first frame, then in each late pass
 * switches its renderer by whether the box lies past the fog's end. The bounds are not read again.
 */
#include "modes/tube_race/fogged_scenery.h"

#include "engine/core/object.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace bonko::TubeRace {
namespace {

/// How far the eye may move in a frame before the pieces are judged again.
constexpr float kMargin = 5;

}

bool WhollyDeeperThan(const Box& box, Vec3 eye, Vec3 forward, float depth)
{
    // A box with no points counts as deeper, so its piece is off whenever there is fog.
    if (box.empty())
        return true;
    // Depth is linear, so the nearest corner is the box's nearest point.
    float nearest = std::numeric_limits<float>::max();
    // Bits 0, 1 and 2 choose max or min for x, y and z, so each corner comes once: 5 is max x, min
    // y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        // `forward` must have length 1 for this to be a depth in world units.
        nearest = std::min(nearest, glm::dot(point - eye, forward));
    }
    return nearest > depth;
}

void FoggedScenery::OnFirstFrame()
{
    if (!scenery)
        return;
    for (const Ref<MeshRenderer>& renderer : scenery->GetAllInChildren<MeshRenderer>())
        pieces.push_back({renderer, renderer->bounds()});
}

void FoggedScenery::OnLateUpdate()
{
    if (!eye)
        return;
    const Atmosphere& air = Environment::InEffect();
    const Vec3 position = eye->position();
    const Vec3 forward = eye->forward();
    for (const Piece& piece : pieces) {
        // With the fog ending at 100, a piece goes off only past 105. Without fog, pieces hidden
        // earlier come back.
        const bool hidden = air.fog && WhollyDeeperThan(piece.bounds, position, forward, air.fogEnd + kMargin);
        if (piece.renderer && piece.renderer->enabled() == hidden)
            piece.renderer->SetEnabled(!hidden);
    }
}

}
