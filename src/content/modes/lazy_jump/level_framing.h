#pragma once

#include "base/json.h"
#include "base/math.h"

namespace bonko::LazyJump {

/// Where the follow camera stands relative to Bonko, so that the first view shows all of the puzzle around him. It
/// stays straight behind him: the lobby's Play button lies below him on screen, so the tap that starts the level
/// flings him only into the floor.
struct Framing {
    /// Behind him along z.
    float distance = 0;
    /// Above him.
    float height = 0;
};

/// The part of the x-y plane that the level's character, goal and props take up, inside the house.
Rect PuzzleBounds(const Json& level);

/// The goal's furniture, which the first view shows whole.
struct GoalReach {
    /// How far it reaches to one side of the level's character.
    float across = 0;
    /// How far its front stands out towards the camera from the plane that he moves in.
    float front = 0;
};

GoalReach GoalReachOf(const Json& level);

/// A view of `bounds` from straight behind `start`, for a camera of that vertical field of view and pitch; from
/// `distance` behind him when that is above 0. Either way it stands far enough back to show all of the goal.
Framing FrameFrom(Vec2 start, Rect bounds, GoalReach goal, float fieldOfView, float pitch, float distance = 0);

}
