#include "content/modes/lazy_jump/level_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace bonko::LazyJump {
namespace {

/// The house's inside: nothing that matters lies beyond it.
constexpr Rect kHouse{{-6.5f, 0}, {6.5f, 15}};
/// Room around the puzzle, so that nothing touches the screen's edge.
constexpr float kMargin = 0.9f;
/// The portrait screen that the levels are laid out for. A taller one sees as far to either side, through a wider lens.
constexpr float kAspect = 9.0f / 16.0f;
/// The shares of the screen's height that the top buttons and the banner cover.
constexpr float kTopBar = 0.16f;
constexpr float kBanner = 0.06f;
/// How much ground shows below the house's floor.
constexpr float kGround = 1.2f;
/// Nearer than this he is cut off as soon as he moves.
constexpr float kNearest = 20;
/// Farther than this he is too small to read; a puzzle that spreads so far from him may run off the edge, but never
/// the goal: the player must see where to fling him.
constexpr float kFarthest = 38;

/// How high a fire reaches above where it stands.
constexpr float kFireHeight = 0.8f;

/// How far each prop reaches from where it stands.
Vec2 HalfExtent(const Json& prop)
{
    if (const Json size = prop["size"])
        return size.As<Vec2>() / 2.0f;
    if (const Json width = prop["width"])
        return {width.As<float>() / 2, 0.3f};
    if (const Json reach = prop["reach"])
        return {0.8f, reach.As<float>()};
    return {0.8f, 0.8f};
}

/// How far each kind of goal's furniture reaches to either side of where it stands, and towards the camera.
Vec2 GoalHalfExtent(const Json& goal)
{
    return goal["kind"].AsOneOf<Vec2>(
        {{"bed", {1.56f, 1.26f}}, {"sofa", {1.25f, 0.52f}}, {"bath", {1.3f, 0.7f}}, {"net", {0.67f, 0.57f}}});
}

/// How high each kind of goal's furniture reaches above where it stands: the bed's headboard stands tallest.
float GoalHeight(const Json& goal)
{
    return goal["kind"].AsOneOf<float>({{"bed", 1.9f}, {"sofa", 1.4f}, {"bath", 1.4f}, {"net", 1.4f}});
}

void Include(Rect& bounds, Vec2 at, Vec2 half)
{
    bounds.min = glm::min(bounds.min, at - half);
    bounds.max = glm::max(bounds.max, at + half);
}

}

Rect PuzzleBounds(const Json& level)
{
    const Vec2 start = level["character"].As<Vec2>();
    Rect bounds{start, start};
    Include(bounds, start, {0.8f, 0.8f});
    Include(bounds, level["goal"]["at"].As<Vec2>() + Vec2(0, 0.6f), {1.2f, 0.8f});
    for (const Json& prop : level["props"].Items())
        if (prop["type"].As<std::string>() != "decor")
            Include(bounds, prop["at"].As<Vec2>(), HalfExtent(prop));
    bounds.min = glm::max(bounds.min, kHouse.min);
    bounds.max = glm::min(bounds.max, kHouse.max);
    return bounds;
}

GoalReach GoalReachOf(const Json& level)
{
    const Json goal = level["goal"];
    const Vec2 half = GoalHalfExtent(goal);
    // On a day with fires the goal's furniture is only scenery.
    float top = 0;
    for (const Json& prop : level["props"].Items())
        if (prop["type"].As<std::string>() == "fire")
            top = std::max(top, prop["at"].As<Vec2>().y + kFireHeight);
    return {.across = std::abs(goal["at"].As<Vec2>().x - level["character"].As<Vec2>().x) + half.x,
            .front = half.y,
            .top = top > 0 ? top : goal["at"].As<Vec2>().y + GoalHeight(goal),
            .topFront = top > 0 ? 0 : half.y};
}

Framing FrameFrom(Vec2 start, Rect bounds, GoalReach goal, View view, float distance)
{
    const float halfHeight = std::tan(view.fieldOfView / 2 * kDegToRad);
    // A wider screen sees farther to either side, so the camera comes nearer and he shows larger.
    const float widening = std::max(view.aspect, kAspect) / kAspect;
    const float halfWidth = halfHeight * kAspect * widening;
    // The camera follows his x, so the view reaches as far to either side as the farther side of the puzzle.
    const float across = std::max(start.x - bounds.min.x, bounds.max.x - start.x) + kMargin;
    const float upright = bounds.height() / 2 + kMargin;
    const float openHeight = 1 - kTopBar - kBanner;
    Framing framing;
    const float fitted =
        distance > 0 ? distance / widening
                     : Clamp(std::max(across / halfWidth, upright / (halfHeight * openHeight)), kNearest, kFarthest);
    // The goal's front stands nearer the camera than the plane he moves in. The camera looks down on the goal from
    // above, which only takes its corners farther from it, so they show a little inside the screen's edge.
    const float shown = std::max(fitted, goal.front + goal.across / halfWidth);
    // The same width of the world fills every screen, so a screen unit covers as much of it on each.
    const float worldPerUnit = 2 * halfWidth / Screen::kWidth;
    const float halfScreen = Screen::kWidth / view.aspect / 2;
    // For each unit of distance, how far below the middle of the screen the floor shows just above the lobby's
    // bottom, how far above it the goal's top just below the lobby's top, and the puzzle's top just below the top
    // buttons.
    const float floorClear = worldPerUnit * (halfScreen - view.lobbyBottom);
    const float goalClear = worldPerUnit * (halfScreen - view.lobbyTop);
    const float topClear = (1 - 2 * kTopBar) * halfHeight;
    // Far enough back for the goal to fit between the lobby's edges, and the whole puzzle above the lobby and below
    // the top buttons. The front of the goal's top stands nearer, and so shows higher.
    framing.distance = std::max({shown, (goal.top + goalClear * goal.topFront) / (floorClear + goalClear),
                                 (bounds.max.y + kMargin) / (floorClear + topClear)});
    // The floor sits just above the banner, unless the puzzle's top would then go under the top buttons.
    const float reach = framing.distance * halfHeight;
    const float floorLow = (1 - 2 * kBanner) * reach - kGround;
    const float topShown = bounds.max.y + kMargin - (1 - 2 * kTopBar) * reach;
    const float lookAt = std::max(floorLow, topShown);
    // Pitched down, the camera looks at a point below its own height.
    framing.height = lookAt - start.y + framing.distance * std::tan(view.pitch * kDegToRad);
    // The lobby shows the floor above its bottom and the goal below its top.
    const float lobbyFloor = std::min(floorLow, floorClear * framing.distance);
    const float goalShown = goal.top - goalClear * (framing.distance - goal.topFront);
    const float lookAtInLobby = std::max({lobbyFloor, topShown, goalShown});
    framing.lobbyShift = (lookAt - lookAtInLobby) / (worldPerUnit * framing.distance) / (2 * halfScreen);
    return framing;
}

}
