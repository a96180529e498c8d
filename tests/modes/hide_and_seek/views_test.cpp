/*
 * Runs the mode's views in a small live scene: sight cones, the match HUD, a door and a unit's
 * animators. Each test builds its objects by hand, wires the views' fields to them, lets frames or
 * seconds pass, and then reads what is drawn, shown or detected. Time matters throughout, since
 * scans, pulses, fades and swings only advance while frames run. The fixture supplies the hider
 * and the seeker that several tests share.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "modes/hide_and_seek/view/door_view.h"
#include "modes/hide_and_seek/view/hud_views.h"
#include "modes/hide_and_seek/view/layers.h"
#include "modes/hide_and_seek/view/radar_view.h"
#include "modes/hide_and_seek/view/unit_view.h"
#include "support/engine_test.h"
#include "ui/widgets/progressor.h"

namespace bonko::HideAndSeek {
namespace {

using Utils::LayerUtils::kVictimLayer;

class HideAndSeekViews : public EngineTest {
protected:
    /// A hider's body, standing on the ground.
    Collider& Hider(Vec3 at)
    {
        Object& hider = Object::Create("hider");
        hider.layer = kVictimLayer;
        hider.SetPosition(at);
        // The capsule is 1.8 high and centred at 0.9, so it stands on the height of `at`.
        return hider.Add<CapsuleCollider>(0.45f, 1.8f, Vec3(0, 0.9f, 0));
    }

    /// A seeker at the origin, looking along +z, and its view cone.
    RadarView& SeekerCone()
    {
        Object& seeker = Object::Create("seeker");
        // The cone begins inside this capsule, so the tests also show that a seeker's own body
        // does not block its view.
        seeker.Add<CapsuleCollider>(0.45f, 1.8f, Vec3(0, 0.9f, 0));
        Object& sight = seeker.AddChild("radar");
        auto& drawn = sight.Add<MeshRenderer>();
        return sight.AddWith<RadarView>([&](RadarView& view) { view._meshRenderer = drawn; });
    }
};

TEST_F(HideAndSeekViews, ASeekerSeesUpToTheWallItFacesAndNotBehindIt)
{
    RadarView& radar = SeekerCone();
    // A wall across the cone's middle, 2 ahead; the cone's sides pass it.
    Object::Create("wall").Add<BoxCollider>(Vec3(2, 2, 0.4f), Vec3(0, 1, 2.2f));

    Collider& behind = Hider({0, 0, 3.4f});
    RunFrames(3);
    EXPECT_FALSE(radar.GetSeenVictim()) << "behind the wall";
    // The wall is 0.4 deep around z = 2.2, so its near face is at 2.0. Vertex 5 is the middle of
    // the cone's far edge.
    EXPECT_LT(radar._meshRenderer->mesh->geometry().vertices[5].position.z, 2.1f) << "drawn up to the wall";

    Collider& before = Hider({0.3f, 0, 1.2f});
    RunFrames(3);
    EXPECT_EQ(radar.GetSeenVictim().get(), &before);
    // Both hiders are switched off, so that only the next one could be found.
    before.object().SetActive(false);
    behind.object().SetActive(false);

    // Beside the cone's box but outside its middle rays, the cone does not catch.
    Hider({2.4f, 0, 4.2f});
    RunFrames(3);
    EXPECT_FALSE(radar.GetSeenVictim());
}

TEST_F(HideAndSeekViews, AUnitThatWalksOutOfAStillSeekersConeTakesItsClippingWithIt)
{
    RadarView& radar = SeekerCone();
    // Another seeker stands in the middle of the cone, then walks off; the first one never moves.
    Object& other = Object::Create("other seeker");
    other.Add<UnitView>();
    other.Add<CapsuleCollider>(0.45f, 1.8f, Vec3(0, 0.9f, 0));
    other.SetPosition({0, 0, 2});
    RunFrames(3);
    // Reads the mesh anew at each call, as the geometry changes between the checks.
    const auto middle = [&] { return radar._meshRenderer->mesh->geometry().vertices[5].position.z; };
    // The other body's near side is at 2 - 0.45 = 1.55. Without this clipping first, the check for
    // a whole cone below would prove nothing.
    ASSERT_LT(middle(), 2.0f) << "drawn up to the other seeker";

    // Only the other unit moves; a cone redrawn just on its own seeker's movement would stay
    // clipped here.
    other.SetPosition({40, 0, 40});
    Collider& hider = Hider({0, 0, 3.4f});
    RunFrames(3);
    EXPECT_FLOAT_EQ(middle(), radar._size.y) << "the cone is whole again";
    EXPECT_EQ(radar.GetSeenVictim().get(), &hider) << "where the other seeker stood";
}

TEST_F(HideAndSeekViews, TheCircleCatchesAHiderBesideTheConeAndAFanWithNothingNearIsLeftAlone)
{
    Object& seeker = Object::Create("seeker");
    seeker.Add<CapsuleCollider>(0.45f, 1.8f, Vec3(0, 0.9f, 0));
    // The view type cannot be deduced from the arguments, hence the explicit `operator()` calls
    // below.
    const auto fan = [&]<class View>(const char* name) -> View& {
        Object& sight = seeker.AddChild(name);
        auto& drawn = sight.Add<MeshRenderer>();
        return sight.AddWith<View>([&](View& view) { view._meshRenderer = drawn; });
    };
    auto& cone = fan.operator()<RadarView>("radar");
    auto& circle = fan.operator()<CircleRadarView>("circleRadar");
    RunFrames();
    // Taken after the first frame has built the mesh; an unchanged version later means that it was
    // not rebuilt.
    const std::uint32_t built = cone._meshRenderer->mesh->version();
    RunFrames(6);
    EXPECT_EQ(cone._meshRenderer->mesh->version(), built) << "nothing near, nothing clipped";

    // Inside the cone's box, off its middle rays, within the circle's radius and on its second rim ray alone.
    Collider& beside = Hider({1.6f, 0, 2.2f});
    RunFrames(3);
    EXPECT_FALSE(cone.GetSeenVictim());
    EXPECT_EQ(circle.GetSeenVictim().get(), &beside);
}

TEST_F(HideAndSeekViews, CoinsInQuickSuccessionLeaveTheCounterAtItsOwnSize)
{
    Object& root = Object::Create("hud");
    auto& hud = root.Add<GameHud>();
    // The label's parent is what the pulse scales, so its size is the one checked at the end.
    Object& holder = root.AddChild("coins");
    hud._txtCoins = holder.AddChild("label").Add<Label>();
    hud.SetCoins(1);
    // Short enough for the second pulse to begin during the first. If that one took the enlarged
    // size as its own, the counter would stay too big.
    RunSeconds(0.2f);
    hud.SetCoins(2);
    RunSeconds(1);
    EXPECT_EQ(hud._txtCoins->text(), "2");
    EXPECT_FLOAT_EQ(holder.localScale().x, 1);
}

TEST_F(HideAndSeekViews, TheClockTurnsGreenForAHiderAndPinkForASeekerInItsLastTenSeconds)
{
    Object& root = Object::Create("hud");
    auto& hud = root.Add<GameHud>();
    Object& clock = root.AddChild("clock");
    hud._txtTimeLeft = clock.AddChild("text").Add<Label>();
    hud._imgTimeLeft = clock.AddChild("bar").Add<Progressor>();
    auto& colors = root.Add<TimeCounterColors>();
    colors.regular = Color::Hex(0x111111);
    colors.green = Color::Hex(0x00FF00);
    colors.pink = Color::Hex(0xFF00FF);
    hud._colors = colors;

    const struct {
        float secondsIn;
        bool hider;
        const char* text;
        Color color;
        // Whether SetTimeLeft reports that the time is up.
        bool up;
    } cases[] = {
        {0, true, "0:45", colors.regular, false},   {34.5f, true, "0:11", colors.regular, false},
        {35.5f, true, "0:10", colors.green, false}, {35.5f, false, "0:10", colors.pink, false},
        {45, false, "0:00", colors.pink, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        // The start is moved into the past instead of letting the time run. At 34.5 seconds in,
        // 10.5 are left, which shows as 0:11 in the regular colour; at 35.5, 9.5 are left and the
        // colour changes.
        const float start = Time::time() - expected.secondsIn;
        EXPECT_EQ(hud.SetTimeLeft(start, 45, expected.hider), expected.up);
        EXPECT_EQ(hud._txtTimeLeft->text(), expected.text);
        EXPECT_EQ(hud._txtTimeLeft->color, expected.color);
    }
    // A duration of 0 means no limit: the clock's object is hidden, and the time does not count as
    // up at once.
    EXPECT_FALSE(hud.SetTimeLeft(Time::time(), 0, true)) << "no limit, never up";
    EXPECT_FALSE(clock.activeSelf());
}

TEST_F(HideAndSeekViews, TheCountdownShowsEachWholeSecondDownToZeroAndFadesOut)
{
    Object& root = Object::Create("hud");
    auto& hud = root.Add<GameHud>();
    hud._txtTimeToHide = root.AddChild("number").Add<Label>();
    hud._txtTimeToHideLabel = root.AddChild("caption").Add<Label>();
    std::vector<std::string> shown;
    // As the tween sets it, ending exactly on 0.
    for (int step = 0; step <= 31; ++step) {
        // Step 31 would be 3 - 3.1 = -0.1, so the clamp keeps the run ending on 0.
        hud.SetTimeToHide(std::max(3 - 0.1f * static_cast<float>(step), 0.0f));
        // Only changes are kept, so a number that stays for several steps is listed once.
        if (shown.empty() || shown.back() != hud._txtTimeToHide->text())
            shown.push_back(hud._txtTimeToHide->text());
        RunFrames(6);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_GT(hud._txtTimeToHide->color.a, 0) << "fading, not gone at once";
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(hud._txtTimeToHide->color.a, 0);
    EXPECT_FLOAT_EQ(hud._txtTimeToHideLabel->color.a, 0);
    EXPECT_FLOAT_EQ(hud._txtTimeToHide->object().localScale().x, 1) << "the last pulse is over";
}

TEST_F(HideAndSeekViews, AUnitWalkingIntoADoorSwingsItAndItSettlesBackOnceTheUnitHasGone)
{
    Object& door = Object::Create("door");
    auto& view = door.AddWith<DoorView>([&](DoorView& swing) {
        // The panel is 2 wide and centred at x = 1, so it reaches from the hinge at the door's
        // origin to x = 2.
        auto& box = door.AddChild("panel").Add<BoxCollider>(Vec3(2, 1.4f, 0.3f), Vec3(1, 0.8f, 0));
        // As a trigger it reports the unit without physically stopping it.
        box.isTrigger = true;
        swing._box = box;
    });
    // COLLISION takes an object and a method, so the colliders are gathered by a small struct.
    struct Pushes {
        void On(Collider* collider) { pushers.push_back(collider); }
        std::vector<Collider*> pushers;
    } pushes;
    view.COLLISION.Add({&pushes, &Pushes::On});
    const std::vector<Collider*>& pushers = pushes.pushers;

    Collider& hider = Hider({1, 0, 0});
    RunSeconds(0.1f);

    ASSERT_FALSE(pushers.empty());
    EXPECT_EQ(pushers.front(), &hider);
    // DeltaAngle takes care of the wrap, so a yaw of 350 counts as 10 degrees from rest.
    EXPECT_GT(std::abs(DeltaAngle(door.eulerAngles().y, 0)), 1) << "pushed open";

    // Still beside the hinge, it holds the door open; once it has walked on, the door swings back.
    hider.object().SetPosition({1.5f, 0, 1.2f});
    // Gives the door time to come to a halt, so that the next second can show that it no longer
    // moves.
    RunSeconds(2);
    const float held = door.eulerAngles().y;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(door.eulerAngles().y, held);
    hider.object().SetPosition({8, 0, 8});
    RunSeconds(8);
    EXPECT_NEAR(DeltaAngle(door.eulerAngles().y, 0), 0, 0.5f) << "back at rest";
}

TEST_F(HideAndSeekViews, ASwitchedAnimatorGoesOnInEveryLayerWhereTheOldOneWas)
{
    // Two layers, each with a clip of two seconds in its "Walk", so the time a layer has reached shows.
    constexpr char kBody[] = R"({"layers": [
      {"name": "body", "states": {"Idle": {}, "Walk": {"clip": {"seconds": 2, "loop": true}}, "Died": {}}},
      {"name": "face", "states": {"Idle": {}, "Walk": {"clip": {"seconds": 2, "loop": true}}}}]})";
    const auto animate = [&](Object& on) -> Animator& {
        return on.Add<Animator>(AnimatorController::FromJson(Json::Parse(kBody, "test"), "test"));
    };
    Object& unit = Object::Create("unit");
    Object& plain = unit.AddChild("plain");
    Object& dressed = unit.AddChild("dressed");
    Animator& old = animate(plain);
    Animator& next = animate(dressed);
    // Inactive until the switch, so this animator has no progress of its own.
    dressed.SetActive(false);
    auto& view = unit.AddWith<UnitView>([&](UnitView& body) { body._animator = old; });

    view.PlayAnimation(AnimationType::Walk);
    RunSeconds(0.5f);
    // Read from the second layer, since carrying over only the first would be easy to miss.
    const float reached = old.currentState(1).normalizedTime;
    // If hardly any time had passed, an animator starting from 0 would fall within the tolerance
    // below.
    ASSERT_GT(reached, 0.1f);

    view.SwitchAnimator(next);
    EXPECT_TRUE(dressed.activeSelf());
    EXPECT_FALSE(plain.activeSelf());
    for (const int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(next.currentState(layer).name, "Walk");
        EXPECT_NEAR(next.currentState(layer).normalizedTime, reached, 0.02f);
    }
    // Only the body layer has a "Died" state, so the request must also cope with a layer that
    // lacks it.
    view.PlayAnimation(AnimationType::Died);
    EXPECT_EQ(next.currentState().name, "Died") << "later requests reach the new one";
}
}
}
