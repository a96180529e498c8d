/*
 * Plays hide-and-seek matches without a scene: fake units stand in for bodies with agents, and the
 * real game manager, controllers, behaviour graphs and watchers act on them. The fixture installs
 * the shared objects in a context and injects them; a test then creates units and controllers,
 * steps frames and reads what the units recorded. Events such as noises, kills and coins reach the
 * tests through small listener structs. Frame runs the timer steps and the graphs in a fixed
 * order, and the expected frame counts depend on it.
 */
#include <deque>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "modes/hide_and_seek/enemy/behaviour_graph.h"
#include "modes/hide_and_seek/enemy/enemy_controller.h"
#include "modes/hide_and_seek/enemy/nodes.h"
#include "modes/hide_and_seek/game_manager.h"
#include "modes/hide_and_seek/level/hear_steps_manager.h"
#include "modes/hide_and_seek/level/level_physics.h"
#include "modes/hide_and_seek/level/rescue_units_manager.h"
#include "modes/hide_and_seek/level_view.h"
#include "modes/hide_and_seek/match_stick.h"
#include "modes/hide_and_seek/player/player_controller.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/unit_body.h"
#include "modes/hide_and_seek/view/component_pool.h"
#include "modes/hide_and_seek/view/door_view.h"
#include "modes/hide_and_seek/view/game_view.h"
#include "modes/hide_and_seek/view/hud_views.h"
#include "modes/hide_and_seek/view/layers.h"
#include "support/engine_test.h"

namespace bonko::HideAndSeek {
namespace {

using namespace Enemy;

/// A unit whose agent arrives the moment it is sent.
class FakeUnit : public UnitBody {
public:
    explicit FakeUnit(std::vector<std::unique_ptr<Node>> nodes = {}) : graph(std::move(nodes)) {}

    Vec2 Position() const override { return position; }
    void SetPosition(Vec2 value) override { position = value; }
    float Rotation() const override { return yaw; }
    void SetRotation(float value) override { yaw = value; }
    AnimationType Animation() const override { return animation; }
    void PlayAnimation(AnimationType type) override { animation = type; }
    bool IsVictim() const override { return victim; }
    // The ground plane maps world x and z to x and y, so height is dropped. The destination is
    // recorded even when the unit does not arrive, which lets tests count the walks ordered.
    void WalkTo(Vec3 destination) override
    {
        destinations.push_back({destination.x, destination.z});
        if (arrives)
            position = destinations.back();
    }
    // Not worked out from the position: with arrives set to false the unit stays on its way for
    // good.
    bool HasArrived() const override { return arrives; }
    void StopWalking() override {}
    void SetAgentMotion(float, float, float) override {}
    void MeshAgent_SetEnable(bool enabled) override { agentEnabled = enabled; }
    void SetVictim(bool isVictim) override { victim = isVictim; }
    void SetAI(bool isAI) override { graph.enabled = isAI; }
    bool IsVissible() const override { return visible; }
    void SetVissible(bool value) override { visible = value; }
    void SetName(std::string_view) override {}
    bool IsPlayer() const override { return player; }
    void SetPlayer(bool isPlayer) override { player = isPlayer; }
    // A sighting is handed out once and then cleared, so setting seen gives a single catch. A
    // victim sees nobody, and its pending sighting is kept.
    UnitBody* SeenVictim() override { return victim ? nullptr : std::exchange(seen, nullptr); }
    // Leaves agentEnabled alone, so a test that finds the agent off after a catch knows that the
    // game code switched it off.
    void Die() override
    {
        animation = AnimationType::Died;
        visible = true;
        graph.enabled = false;
        victim = false;
    }
    BehaviourGraph& Behaviour() override { return graph; }
    void SetOutlined(bool value) override { outlined = value; }

    Vec2 position{0, 0};
    bool outlined = false;
    float yaw = 0;
    AnimationType animation = AnimationType::Idle;
    bool victim = false;
    bool arrives = true;
    bool agentEnabled = true;
    bool player = false;
    bool visible = true;
    UnitBody* seen = nullptr;
    std::vector<Vec2> destinations;
    BehaviourGraph graph;
};

// Builds the node list by moving each node to the heap one at a time; an initializer list would
// not do, as its unique_ptr elements cannot be moved out. The order of the arguments is the order
// in the list.
template <class... Nodes>
std::vector<std::unique_ptr<Node>> Loop(Nodes... nodes)
{
    std::vector<std::unique_ptr<Node>> list;
    (list.push_back(std::make_unique<Nodes>(std::move(nodes))), ...);
    return list;
}

class HideAndSeekEnemy : public EngineTest {
protected:
    HideAndSeekEnemy()
    {
        model.LevelBounds = {-20, -10, 20, 10};
        // A round number for the movement test: one frame of walking covers 5 * kFrameSeconds.
        config.ParamsMap[Config::GameParam::Speed] = 5.0;
        view.GameHud = view.object().Add<GameHud>();
        view.GameHud->Joystick = AddMatchStick(view.object());
        context.Install(injector, timer, manager, config, model, level, view);
        // Has to follow Install, since injection looks up collaborators among what is installed
        // and throws when one is absent.
        context.ApplyInstall();
    }
    // Runs before the members are destroyed, so the controllers are let go while their units, the
    // view and the timer still exist.
    ~HideAndSeekEnemy() override { manager.Dispose(); }

    /// One frame as the mode's root drives it: the graphs' animation step, then the late tick.
    void Frame(std::initializer_list<FakeUnit*> units)
    {
        RunFrames();
        timer.FrameStep();
        // Only the units passed in get their graphs stepped; an empty list still runs both timer
        // steps.
        for (FakeUnit* unit : units)
            unit->graph.Step();
        timer.LateFrameStep();
    }

    /// The mode scene's view with a pool of footmarks, for the watchers that take them.
    UI::Pool::ComponentPoolFactory& Footmarks()
    {
        Object& holder = Object::Create("footmarks");
        auto& pool = holder.Add<UI::Pool::ComponentPoolFactory>();
        // The marks are bare objects, since the tests only count them.
        pool._template = [](Object&) {};
        pool._content = holder;
        view.StepsEffectPool = pool;
        return pool;
    }

    /// A unit that lives as long as the test's controllers.
    FakeUnit& Unit(std::vector<std::unique_ptr<Node>> nodes = {}) { return units.emplace_back(std::move(nodes)); }

    /// Every noise that the manager raises from now on, in order.
    const std::vector<Vec3>& ListenForNoises()
    {
        // Noises raised before this call are not in the list. The caller holds a reference, so the
        // list goes on growing as the test runs.
        manager.UNIT_SOUND.Add({&ear, &Ear::Heard});
        return ear.noises;
    }

    // A deque, because adding a unit must not move the earlier ones that tests and controllers
    // refer to. Declared before the manager, so the units are destroyed after it.
    std::deque<FakeUnit> units;
    Injection::Context context;
    Injection::Injector injector{context};
    Core::Timer timer;
    GameManager manager;
    Config::GameConfig config;
    GameModel model;
    LevelView level;
    GameView& view = Object::Create("view").Add<GameView>();

private:
    struct Ear {
        std::vector<Vec3> noises;
        void Heard(Vec3 at) { noises.push_back(at); }
    } ear;
};

TEST_F(HideAndSeekEnemy, ASeekerWalksToTheNearestNoiseForgetsItWaitsTurnsBackAndRoams)
{
    // One round is a walk, a wait of half a second and a quarter turn; the test follows it once
    // and then into the next walk.
    FakeUnit& seeker = Unit(Loop(PathToRandomPositionNode(), TimeNode(0.5f), RotateByNode(-90)));
    level.Units = {&seeker};
    manager.CreateEnemy(seeker, false);
    // Seen from the seeker at the origin the noises are 12, 8 and 10 away, so the middle one is
    // nearest though neither first nor last.
    manager.FireSound({12, 0, 0});
    manager.FireSound({0, 0, 8});
    manager.FireSound({-10, 0, 0});

    Frame({&seeker});
    ASSERT_EQ(seeker.destinations.size(), 1u);
    EXPECT_EQ(seeker.destinations[0], Vec2(0, 8));
    EXPECT_EQ(seeker.animation, AnimationType::Walk);

    // Arrived: the wait begins, standing.
    Frame({&seeker});
    Frame({&seeker});
    EXPECT_EQ(seeker.animation, AnimationType::Idle);
    RunSeconds(0.5f);
    // The wait has run out: these two frames let the timed node finish and the turning node start.
    Frame({&seeker});
    Frame({&seeker});
    EXPECT_EQ(seeker.animation, AnimationType::Walk) << "turning";
    // The turn takes time too; after another 0.31 s it must have reached its end.
    RunSeconds(0.31f);
    Frame({&seeker});
    // Compared as an angle difference, so 270 would pass for -90 as well.
    EXPECT_NEAR(DeltaAngle(seeker.yaw, -90), 0, 1e-3);

    // Round the loop: nothing heard now, so anywhere within the level.
    for (int frame = 0; frame < 3; ++frame)
        Frame({&seeker});
    ASSERT_EQ(seeker.destinations.size(), 2u);
    const Vec2 roam = seeker.destinations[1];
    // The y here is world z, so it is held against the second and fourth bounds. The 0.001 at the
    // upper edges leaves room for rounding.
    EXPECT_TRUE(roam.x >= -20 && roam.x <= 20.001f && roam.y >= -10 && roam.y <= 10.001f) << roam.x << ", " << roam.y;
}

TEST_F(HideAndSeekEnemy, AHiderFleesOnlyWhileTheSeekerKeepsComingCloser)
{
    FakeUnit& seeker = Unit();
    FakeUnit& hider = Unit(Loop(PathToRandomPositionNode()));
    // The hider never arrives, so its first walk does not end and each further destination must
    // come from the seeker's approach.
    hider.arrives = false;
    level.Units = {&seeker, &hider};
    manager.CreateEnemy(hider, true);
    manager.FireSound({3, 0, 3});

    // Step 0 has the walk that the node starts with. After it a walk is added when the distance
    // falls, from 6 to 4.9, 4.9 to 4.5 and 4.8 to 3; staying at 4.5 or backing off to 4.8 adds
    // none.
    const float distances[] = {6, 4.9f, 4.5f, 4.5f, 4.8f, 3};
    const size_t expectedWalks[] = {1, 2, 3, 3, 3, 4};
    for (size_t step = 0; step < std::size(distances); ++step) {
        seeker.position = {distances[step], 0};
        Frame({&hider});
        EXPECT_EQ(hider.destinations.size(), expectedWalks[step]) << "step " << step;
    }
}

TEST_F(HideAndSeekEnemy, ACaughtHiderStopsAndTheSeekerWorksOn)
{
    // Five seconds outlast the few frames of this test, so both graphs stay busy without moving
    // their units.
    FakeUnit& seeker = Unit(Loop(TimeNode(5)));
    FakeUnit& hider = Unit(Loop(TimeNode(5)));
    level.Units = {&seeker, &hider};
    manager.CreateEnemy(seeker, false);
    manager.CreateEnemy(hider, true);
    std::vector<UnitBody*> caught;
    struct Witness {
        std::vector<UnitBody*>* caught;
        void Killed(UnitBody* unit) { caught->push_back(unit); }
    } witness{&caught};
    manager.UNIT_KILLED.Add({&witness, &Witness::Killed});

    // One ordinary frame first, so that both are already at work when the catch happens.
    Frame({&seeker, &hider});
    seeker.seen = &hider;
    Frame({&seeker, &hider});

    EXPECT_EQ(caught, std::vector<UnitBody*>{&hider});
    // Two were created and the caught one no longer counts.
    EXPECT_EQ(manager.EnemiesCount(), 1);
    EXPECT_EQ(hider.animation, AnimationType::Died);
    EXPECT_FALSE(hider.agentEnabled);
    EXPECT_FALSE(hider.graph.enabled);
    EXPECT_TRUE(seeker.graph.enabled);
}

TEST_F(HideAndSeekEnemy, AFreedHiderKeepsHidingButACaughtPlayerStaysCaught)
{
    FakeUnit& seeker = Unit(Loop(TimeNode(5)));
    FakeUnit& hider = Unit(Loop(TimeNode(5)));
    FakeUnit& player = Unit();
    manager.CreateEnemy(hider, true);
    manager.CreatePlayer(player, true);
    manager.CreateEnemy(seeker, false);
    // Hidden before the catch, so the check below sees a change and not the starting value.
    hider.visible = false;
    manager.Kill(hider);
    EXPECT_TRUE(hider.visible) << "a caught unit shows";
    hider.visible = false;

    manager.Rescue(hider);
    // The hider and the seeker; the player is not counted among the enemies.
    EXPECT_EQ(manager.EnemiesCount(), 2);
    EXPECT_FALSE(hider.visible);
    EXPECT_TRUE(hider.agentEnabled);
    EXPECT_TRUE(hider.victim);

    // The player is caught through a sighting, the way a seeker does it, while the hider above was
    // killed directly.
    seeker.seen = &player;
    Frame({&seeker, &hider});
    ASSERT_TRUE(manager.Player()->IsDied());
    manager.Rescue(player);
    EXPECT_TRUE(manager.Player()->IsDied());
    // Still no victim, so the refused rescue did not give back the role that dying took away.
    EXPECT_FALSE(player.victim);
    manager.Player()->Dispose();
}

TEST_F(HideAndSeekEnemy, ThePlayerFollowsTheStickAndASeekingPlayerCatches)
{
    FakeUnit& player = Unit();
    FakeUnit& hider = Unit(Loop(TimeNode(5)));
    manager.CreateEnemy(hider, true);
    // The second argument tells whether the unit is a victim: false makes this player a seeker,
    // which can catch.
    manager.CreatePlayer(player, false);
    EXPECT_TRUE(player.player);
    EXPECT_FALSE(hider.player);

    Input::FeedKey("up", true);
    Frame({&hider});
    EXPECT_EQ(player.animation, AnimationType::Walk);
    // One frame at speed 5 along y, which is world z, with no sideways drift.
    EXPECT_NEAR(player.position.y, 5 * kFrameSeconds, 1e-4);
    EXPECT_NEAR(player.position.x, 0, 1e-5);

    Input::FeedKey("up", false);
    // The key is up again, so the same frame shows that a player standing still catches too.
    player.seen = &hider;
    Frame({&hider});
    EXPECT_EQ(player.animation, AnimationType::Idle);
    EXPECT_EQ(hider.animation, AnimationType::Died);
    EXPECT_EQ(manager.EnemiesCount(), 0);
}

TEST_F(HideAndSeekEnemy, HidersThatStartToWalkMakeNoiseAndEveryAIUnitLeavesAMark)
{
    FakeUnit& player = Unit();
    FakeUnit& hider = Unit();
    FakeUnit& seeker = Unit();
    // Set by hand, because this hider gets no controller; its animation is changed by hand below
    // for the same reason.
    hider.victim = true;
    hider.position = {3, 4};
    level.Units = {&player, &hider, &seeker};
    UI::Pool::ComponentPoolFactory& marks = Footmarks();
    HearStepsManager steps(true);
    // Injected here, since the fixture's ApplyInstall ran before this object existed.
    injector.Inject(&steps);
    steps.Mediate(level);
    const std::vector<Vec3>& noises = ListenForNoises();

    hider.animation = AnimationType::Walk;
    Frame({});
    EXPECT_TRUE(noises.empty()) << "nothing counts before the player's controller exists";
    manager.CreatePlayer(player, false);
    // Back to standing, so that the next Walk is a fresh start; a noise comes from the change, not
    // from walking on.
    hider.animation = AnimationType::Idle;
    Frame({});

    for (FakeUnit* unit : {&player, &hider, &seeker})
        unit->animation = AnimationType::Walk;
    Frame({});
    Frame({});
    // Two walking frames and three walkers give one noise: the player and the seeker are silent,
    // and the hider's second frame adds nothing.
    EXPECT_EQ(noises, std::vector<Vec3>{Vec3(3, 0, 4)});
    // The hider and the seeker leave one mark each, and the player none.
    EXPECT_EQ(marks.CountInstances(), 2);
    // Longer than a mark lasts.
    RunSeconds(2.6f);
    Frame({});
    EXPECT_EQ(marks.CountInstances(), 0) << "spent marks go back to the pool";

    for (FakeUnit* unit : {&hider, &seeker})
        unit->animation = AnimationType::Idle;
    // The frame spent idle is needed: without it the watcher would not see a new start and would
    // leave no marks.
    Frame({});
    for (FakeUnit* unit : {&hider, &seeker})
        unit->animation = AnimationType::Walk;
    Frame({});
    EXPECT_EQ(marks.CountInstances(), 2);
    steps.Unmediate();
    EXPECT_EQ(marks.CountInstances(), 0) << "the end of the match takes back every mark";
    hider.animation = AnimationType::Idle;
    Frame({});
    hider.animation = AnimationType::Walk;
    Frame({});
    // The third walk began after Unmediate, so it is not heard.
    EXPECT_EQ(noises.size(), 2u) << "one more from the second walk, none after";
}

TEST_F(HideAndSeekEnemy, OnlyThePlayersUnitIsOutlined)
{
    FakeUnit& player = Unit();
    FakeUnit& other = Unit();
    // Set beforehand to show that creating an enemy clears the outline and does not merely leave
    // it off.
    other.outlined = true;
    manager.CreatePlayer(player, true);
    manager.CreateEnemy(other, false);
    EXPECT_TRUE(player.outlined);
    EXPECT_FALSE(other.outlined);
}

TEST_F(HideAndSeekEnemy, AHiderPushingADoorMakesNoiseWhereItStandsAndASeekerDoesNot)
{
    FakeUnit& player = Unit();
    level.Units = {&player};
    auto& door = Object::Create("door").Add<DoorView>();
    level.Doors = {door};
    Footmarks();
    HearStepsManager steps(false);
    injector.Inject(&steps);
    steps.Mediate(level);
    const std::vector<Vec3>& noises = ListenForNoises();

    // Builds a bare collider on a given layer. It has no unit behind it, so the layer alone tells
    // a hider from a seeker.
    const auto body = [](int layer, Vec3 at) -> Collider& {
        Object& unit = Object::Create("unit");
        unit.layer = layer;
        unit.SetPosition(at);
        return unit.Add<CapsuleCollider>(0.45f, 1.8f, Vec3(0, 0.9f, 0));
    };
    // The door's event is raised directly, so no physics step is needed.
    door.COLLISION.Invoke(&body(Utils::LayerUtils::kDefaultLayer, {1, 0, 2}));
    EXPECT_TRUE(noises.empty()) << "a seeker";
    door.COLLISION.Invoke(&body(Utils::LayerUtils::kVictimLayer, {3, 0, 4}));
    EXPECT_EQ(noises, std::vector<Vec3>{Vec3(3, 0, 4)});

    steps.Unmediate();
    door.COLLISION.Invoke(&body(Utils::LayerUtils::kVictimLayer, {5, 0, 6}));
    EXPECT_EQ(noises.size(), 1u) << "no longer listening";

    // The level, and so its doors, may outlast the mode's scene and the watchers that it made.
    {
        // Goes out of scope without Unmediate, so its destruction must take its handler off the
        // door; otherwise the next push would call into a dead object.
        HearStepsManager gone(false);
        injector.Inject(&gone);
        gone.Mediate(level);
    }
    door.COLLISION.Invoke(&body(Utils::LayerUtils::kVictimLayer, {5, 0, 6}));
    EXPECT_EQ(noises.size(), 1u);
}

/// Hiders touch what lies within their reach.
struct FakePhysics : LevelPhysics {
    // Returns the first victim in list order, not the nearest, and one exactly at the radius is
    // out. A caught unit is no victim any more, so it cannot be found as its own rescuer.
    std::optional<UnitBody*> FirstVictimNear(Vec2 at, float radius) const override
    {
        for (UnitBody* unit : *units) {
            if (unit->IsVictim() && glm::distance(unit->Position(), at) < radius)
                return unit;
        }
        return std::nullopt;
    }
    float RadiusOf(const UnitBody&) const override { return 0.5f; }
    // Borrowed, not owned: it must be set before the first query and outlive the last.
    const std::vector<UnitBody*>* units;
};

TEST_F(HideAndSeekEnemy, AHiderFreesACaughtOneForCoinsAndNoiseThenWaitsToFreeItAgain)
{
    FakeUnit& seeker = Unit();
    FakeUnit& caught = Unit(Loop(TimeNode(5)));
    FakeUnit& rescuer = Unit(Loop(TimeNode(5)));
    level.Units = {&seeker, &caught, &rescuer};
    FakePhysics physics;
    physics.units = &level.Units;
    // Registered under the base class, because Install would file it under FakePhysics and a
    // lookup of LevelPhysics would fail. It has to come before the injection below.
    context.InstallAs<LevelPhysics>(physics);
    RescueUnitsManager rescue;
    injector.Inject(&rescue);
    rescue.Mediate(level);
    manager.CreateEnemy(caught, true);
    manager.CreateEnemy(rescuer, true);
    std::vector<std::pair<UnitBody*, int>> credits;
    struct Purse {
        std::vector<std::pair<UnitBody*, int>>* credits;
        void Collected(UnitBody* unit, int value) { credits->push_back({unit, value}); }
    } purse{&credits};
    manager.COINS_COLLECTED.Add({&purse, &Purse::Collected});

    // 0.3 apart, within the reach of 0.5.
    caught.position = {0, 0}, rescuer.position = {0.3f, 0};
    manager.Kill(caught);
    // Lets the wait before a rescue pass; the frames that follow carry the rescue out.
    RunSeconds(3);
    Frame({});
    Frame({});
    EXPECT_EQ(caught.animation, AnimationType::Idle) << "freed";
    EXPECT_EQ(manager.EnemiesCount(), 2);
    // The coins go to the rescuer, not to the freed unit, and once although two frames ran.
    EXPECT_EQ(credits, (std::vector<std::pair<UnitBody*, int>>{{&rescuer, 10}}));

    manager.Kill(caught);
    // 2.5 s and two frames after the first rescue are not enough, but another 0.6 s makes it more
    // than 3 s and the second rescue goes through.
    RunSeconds(2.5f);
    Frame({});
    Frame({});
    EXPECT_EQ(caught.animation, AnimationType::Died) << "too soon";
    RunSeconds(0.6f);
    Frame({});
    Frame({});
    EXPECT_EQ(caught.animation, AnimationType::Idle);
    EXPECT_EQ(credits.size(), 2u);
    rescue.Unmediate();
}

}
}
