/*
 * Decides whether a target needs an arrow and, if so, places and turns one at the screen's border.
 */
#include "modes/hide_and_seek/ui/radar_arrow.h"

#include <array>
#include <cmath>
#include <numbers>

#include "modes/hide_and_seek/utils.h"

namespace bonko::HideAndSeek::UI {

std::optional<ArrowPlacement> PlaceRadarArrow(Vec2 target, Vec2 screen, Vec2 arrowSize)
{
    const Vec2 least = arrowSize / 2.0f, most = screen - arrowSize / 2.0f;
    if (target.x >= least.x && target.x <= most.x && target.y >= least.y && target.y <= most.y)
        return std::nullopt;

    // Right, left, bottom, top: the first edge that the line from the centre crosses.
    const std::array<Vec4, 4> edges = {Vec4(screen.x, 0, screen.x, screen.y), Vec4(0, 0, 0, screen.y),
                                       Vec4(0, 0, screen.x, 0), Vec4(0, screen.y, screen.x, screen.y)};
    // Stays the target when no edge is crossed, as for a target on the screen but within half an
    // arrow of its border.
    Vec2 point = target;
    for (const Vec4& edge : edges) {
        if (const auto crossing = Utils::LineIntersection::FindIntersection(screen / 2.0f, target, edge.x, edge.y,
                                                                            edge.z, edge.w, true, 0.01f)) {
            point = *crossing;
            break;
        }
    }
    // Pulls the point in by half the arrow: on a screen 100 wide with an arrow of 20, x = 100
    // becomes 90.
    const Vec2 position = glm::clamp(point, least, most);
    const Vec2 toward = glm::normalize(target - position);
    // atan2 counts from +x but an unturned arrow points up, so a target straight to the right
    // gives 0 - 90 = -90.
    return ArrowPlacement{position, std::atan2(toward.y, toward.x) * 180.0f / std::numbers::pi_v<float> - 90};
}

}
