/*
 * Puts the home together: the stage with its camera and lights first, then the mode with its
 * character, rooms and HUD, and last the objects that run by themselves. The daylight passes from
 * the stage to the rooms.
 */
#include "content/home/home_scene.h"

#include "ads/policy/auto_show_app_open_ads.h"
#include "ads/policy/auto_show_banner_ads.h"
#include "content/character/home_character.h"
#include "content/cheats/cheat_spot.h"
#include "content/home/home_hud.h"
#include "content/home/home_rooms.h"
#include "content/home/home_stage.h"
#include "engine/core/scenes.h"
#include "game/character/bonko.h"
#include "game/home/rooms/bonko_room_manager.h"
#include "game/home/stats/decrease_bonko_stat_by_time.h"
#include "game/home/talking_mode.h"

namespace bonko {

void BuildHomeScene(Scene& scene)
{
    Object& stage = scene.Create("stage");
    BuildHomeCamera(stage);
    Light& daylight = BuildHomeLighting(stage);

    auto& mode = scene.Create("TalkingMode").Add<TalkingMode>();
    mode.bonko = PlaceHomeCharacter(stage);
    mode.roomManager = BuildHomeRooms(scene.Create("roomManager"), daylight);
    // The HUD writes its buttons into the mode, so the mode's component must already exist.
    BuildHomeHud(mode);

    scene.Create("statDecay").Add<DecreaseBonkoStatByTime>();
    scene.Create("banner").Add<AutoShowBannerAds>();
    scene.Create("appOpenAds").Add<AutoShowAppOpenAds>();
    PlaceCheatSpot(scene);
}

}
