#include <gtest/gtest.h>

#include "content/modes/hide_and_seek/bot.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {
namespace {

/// Into the countdown: its second number at the height of its pulse, and at rest, once the camera has zoomed in.
constexpr double kMomentsIntoTheCountdown[] = {1.25, 1.5};

/// A side of the match and the unit that the player plays on it.
struct Side {
    Role role;
    size_t unit;
};

/// The screen box around a unit's body: its capsule's axis, from the ground up, as wide as the capsule.
Rect ScreenBox(const UnitView& unit)
{
    const Camera& camera = *Camera::Main();
    const CapsuleCollider& capsule = *unit._capsuleCollider;
    const Vec3 feet = unit.object().position();
    const Vec2 bottom(camera.WorldToScreenPoint(feet));
    const Vec2 top(camera.WorldToScreenPoint(feet + Vec3(0, capsule.center().y + capsule.height() / 2, 0)));
    const Vec2 side(camera.WorldToScreenPoint(feet + camera.object().right() * capsule.radius()));
    const float halfWidth = glm::distance(side, bottom);
    return {glm::min(bottom, top) - Vec2(halfWidth, 0), glm::max(bottom, top) + Vec2(halfWidth, 0)};
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class HideAndSeekHud : public testing::TestWithParam<IVec2> {
protected:
    playtest::Driver game{{.launch = {.windowSize = GetParam(), .scene = "Talking Mode"}}};
};

TEST_P(HideAndSeekHud, TheCountdownLeavesThePlayersUnitInSightOnEveryLevel)
{
    // A seeker is zoomed in on, large in the upper half; a hider stands small among the others, higher than the middle.
    for (const Side side : {Side{Role::Seek, 0}, Side{Role::Hide, 2}}) {
        for (int level = 1; level <= HideAndSeekDI::MAX_LEVEL; ++level) {
            SCOPED_TRACE(fmt::format("{} on level {}", side.role == Role::Seek ? "seeking" : "hiding", level));
            Bot bot(game, level, side.role);
            bot.Start();
            double waited = 0;
            for (const double moment : kMomentsIntoTheCountdown) {
                game.Wait(moment - waited);
                waited = moment;
                const Rect unit = ScreenBox(*Scenes::FindComponent<LevelRoot>()->Units.at(side.unit));
                for (const std::string_view text : {"txtTimeToHideLabel", "txtTimeToHide"}) {
                    const Ref<Object> label = Scenes::Find(text);
                    ASSERT_TRUE(label && label->activeInHierarchy()) << text;
                    EXPECT_FALSE(Overlap(label->Get<RectTransform>()->screenRect(), unit)) << text << " at " << moment;
                }
            }
        }
    }
}

// The shapes from the narrowest that the game lays out for to the widest.
INSTANTIATE_TEST_SUITE_P(Screens, HideAndSeekHud, testing::Values(IVec2(540, 1170), IVec2(540, 960), IVec2(768, 1024)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}
}
