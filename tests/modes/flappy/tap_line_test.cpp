#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "modes/flappy/flappy_bird_mode.h"
#include "modes/flappy/pipe_spawner.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

Rect TapLine()
{
    return RectOf(*Scenes::FindComponent<FlappyBirdMode>()->tapToStartUI).screenRect();
}

/// Where it stands, whatever its pulse.
Vec2 Place(const Rect& line)
{
    return {line.center().x, line.min.y};
}

/// The screen's heights of the gap's two edges at the pipe ahead of him, each brought in by half a unit for its cap.
std::pair<float, float> GapAhead()
{
    const Ref<FlappyBirdMode> mode = Scenes::FindComponent<FlappyBirdMode>();
    const Ref<Camera> camera = Scenes::FindComponent<Camera>();
    const Ref<Pipe> pipe = mode->pipeSpawner->GetPipeNearestGreaterPos(mode->character->object().position());
    const auto edge = [&](std::string_view half, float inwards) {
        const auto& box = pipe->object().Descendant(half).Require<BoxCollider>();
        const Vec3 face = box.worldCenter() + Vec3(0, inwards * box.size().y / 2, 0);
        return camera->WorldToScreenPoint(face + Vec3(0, inwards * 0.5f, 0)).y;
    };
    return {edge("bottom", 1), edge("top", -1)};
}

TEST(FlappyTapLineTest, AfterARevivalTheCallToStartLiesInTheGapAheadAndInTheLobbyWhereItWas)
{
    for (const IVec2 size : {IVec2{540, 1170}, IVec2{540, 960}, IVec2{768, 1024}}) {
        SCOPED_TRACE(size.y);
        playtest::Driver game({.launch = {.windowSize = size, .scene = "Flappy Bird"}});
        game.Play("until visible tapToStartUI\n wait 0.5");
        const Rect lobby = TapLine();

        game.Play("tap 0.5,0.5\n until tappable buttonRevive within 20\n tap buttonRevive\n"
                  "until tappable buttonCloseAd within 5\n wait 3.2\n tap buttonCloseAd\n"
                  "until visible tapToStartUI within 5\n wait 1");
        const auto [low, high] = GapAhead();
        EXPECT_GT(TapLine().min.y, low);
        EXPECT_LT(TapLine().max.y, high);

        // Crashed again, he is out of revivals; the replay's lobby has the line with its own.
        game.Play("tap 0.5,0.5\n until tappable buttonReplay within 20\n wait 1\n tap buttonReplay\n"
                  "until visible tapToStartUI within 10\n wait 0.5");
        EXPECT_NEAR(Place(TapLine()).x, Place(lobby).x, 1);
        EXPECT_NEAR(Place(TapLine()).y, Place(lobby).y, 1);
    }
}

}
}
