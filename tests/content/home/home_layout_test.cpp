/*
 * Opens the home in three window shapes and checks, by rectangles on the screen, that the controls
 * around Bonko stay uncovered: first by Bonko himself, then by the title and close button of three
 * popups. The driver runs the game and a target finds a control by its name. Each shape gets a
 * driver of its own, which has to outlive the objects looked up through it.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/home/camera_controller.h"
#include "playtest/driver.h"
#include "playtest/target.h"

namespace bonko {
namespace {

/// 3:4, 9:16 and 9:21.
constexpr IVec2 kScreens[] = {{720, 960}, {540, 960}, {450, 1050}};

/// What stays on the screen around him: the counters, the corner buttons and the bottom controls.
constexpr std::string_view kHud[] = {"coinDisplayer",     "gemDisplayer",  "buttonOnOffBonkoVoiceParody",
                                     "freeCoin",          "buttonSetting", "buttonDailyMission",
                                     "buttonTortureMode", "buttonPlay",    "happy"};

Rect OnScreen(const Object& control)
{
    return control.Require<RectTransform>().screenRect();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 10 is clear of one starting there.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rect)
{
    return fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The upright box around the whole of him, as the home's camera sees him.
Rect BonkoOnScreen()
{
    const Box box = Scenes::Find("bonko")->Descendant("model").Require<MeshRenderer>().bounds();
    const Camera& camera = CameraController::Camera();
    // Starts inside out, so that the first corner projected sets both ends.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The three bits of the number choose the max or min side in x, y and z: corner 5, which is 4
    // + 1, is max x, min y, max z. With a camera in perspective any of the eight may lie
    // outermost. The result can be larger than the visible figure, which makes the test stricter.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 projected(camera.WorldToScreenPoint(point));
        rect.min = glm::min(rect.min, projected);
        rect.max = glm::max(rect.max, projected);
    }
    return rect;
}

playtest::Driver Home(IVec2 screen)
{
    return playtest::Driver{{.launch = {.windowSize = screen, .scene = "Talking Mode"}}};
}

TEST(HomeLayoutTest, BonkoStandsClearOfEveryControlOnEveryShapeOfScreen)
{
    for (const IVec2 screen : kScreens) {
        playtest::Driver game = Home(screen);
        game.Wait(1);
        const Rect bonko = BonkoOnScreen();
        for (const std::string_view name : kHud) {
            // The result is used unchecked: in this test each of the named controls has to exist.
            const Rect control = OnScreen(*playtest::Target(std::string(name)).Find());
            EXPECT_FALSE(Overlap(bonko, control)) << name << " at " << screen.x << "x" << screen.y << ": "
                                                  << Describe(control) << " and Bonko " << Describe(bonko);
        }
    }
}

TEST(HomeLayoutTest, APopupsRibbonAndCloseButtonCoverNoneOfTheHud)
{
    for (const IVec2 screen : kScreens) {
        playtest::Driver game = Home(screen);
        for (const auto& [popup, opening] : {std::pair{"missions", "tap buttonDailyMission"},
                                             {"food shop", "tap eat\n tap buttonFoodShop"},
                                             {"mini-games", "tap buttonPlay"}}) {
            // The popup is measured only once its close button can be tapped. The button's parent
            // then serves as the panel, so the title found under it belongs to the same popup.
            game.Play(fmt::format("{}\n until tappable buttonClose", opening));
            Object& panel = *playtest::Target("buttonClose").Find()->parent();
            for (const char* part : {"title", "buttonClose"}) {
                for (const std::string_view name : kHud) {
                    // A control that is not found while the popup is up cannot be covered, so it
                    // is passed over.
                    const Ref<Object> control = playtest::Target(std::string(name)).Find();
                    if (!control)
                        continue;
                    EXPECT_FALSE(Overlap(OnScreen(panel.Descendant(part)), OnScreen(*control)))
                        << part << " of the " << popup << " at " << screen.x << "x" << screen.y << " covers " << name;
                }
            }
            // Goes back to the same starting point for each popup, so that the "tap eat" of the
            // food shop does not carry over into the next opening.
            game.Play("tap buttonClose\n wait 0.5\n tap happy\n wait 1");
        }
    }
}

}
}
