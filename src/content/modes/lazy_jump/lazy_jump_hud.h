#pragma once

#include "base/json.h"
#include "engine/render/camera.h"

namespace bonko::LazyJump {

class GameManager;

/// The day label, the replay and home buttons, the lobby with the level's goal, the tutorial hand and the two result
/// screens; in a level with fires, the hint that they are to be put out, which the goal takes away once they are. As
/// the lobby closes it moves the camera's picture back where the play frames it.
void BuildHud(GameManager& manager, const Json& level, Camera& camera);

/// How far the lobby reaches in from the screen's edges, in screen units: its Play button and its line of how to play
/// along the bottom, its title and the day's goal along the top. The first view frames the day between the two.
struct LobbyEdges {
    float bottom = 0;
    float top = 0;
};

LobbyEdges LobbyEdgesOf(const Json& level);

}
