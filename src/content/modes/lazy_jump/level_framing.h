#pragma once

#include "base/json.h"
#include "base/math.h"

namespace bonko::LazyJump {

/// Where the follow camera stands relative to Bonko, so that the first view shows all of the puzzle around him. It
/// stays straight behind him: the lobby's Play button lies below him on screen, so the tap that starts the level
/// flings him only into the floor. The lobby covers more of the screen than the play does, so while it shows, the
/// picture moves clear of it.
struct Framing {
    /// Behind him along z.
    float distance = 0;
    /// Above him.
    float height = 0;
    /// How far the camera's picture moves up the screen while the lobby shows, in shares of the screen's height.
    float lobbyShift = 0;
};

/// The part of the x-y plane that the level's character, goal and props take up, inside the house.
Rect PuzzleBounds(const Json& level);

/// The goal's furniture, which the first view shows whole.
struct GoalReach {
    /// How far it reaches to one side of the level's character.
    float across = 0;
    /// How far its front stands out towards the camera from the plane that he moves in.
    float front = 0;
    /// The top of what he must reach: the goal, or on a day with fires the highest of them; and how far its front
    /// stands out towards the camera.
    float top = 0;
    float topFront = 0;
};

GoalReach GoalReachOf(const Json& level);

/// The camera's lens and the screen that it draws on.
struct View {
    /// Vertical, in degrees, on a 9:16 screen.
    float fieldOfView = 55;
    /// Downwards, in degrees.
    float pitch = 0;
    /// The screen's width over its height.
    float aspect = 9.0f / 16.0f;
    /// Screen units that the lobby covers along the screen's bottom and top before the first fling.
    float lobbyBottom = 0;
    float lobbyTop = 0;
};

/// A view of `bounds` from straight behind `start`; from `distance` behind him when that is above 0 (on a 9:16 screen,
/// and nearer on a wider one). Either way it stands far enough back to show all of the goal, and in the lobby the floor
/// above the lobby's bottom and the top of the goal below its top.
Framing FrameFrom(Vec2 start, Rect bounds, GoalReach goal, View view, float distance = 0);

}
