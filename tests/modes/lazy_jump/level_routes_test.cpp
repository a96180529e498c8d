#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "modes/lazy_jump/fire.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/player.h"
#include "modes/lazy_jump/prop_contacts.h"
#include "playtest/driver.h"
#include "playtest/target.h"

namespace bonko {
namespace {

using LazyJump::GameState;
using LazyJump::kFailColliderTag;
using LazyJump::kPlayerTag;

/// A fling towards a point of the level, so long after the one before; with no delay, once Bonko has come to rest
/// (or stuck).
struct Fling {
    Vec2 towards;
    float afterSeconds = 0;
};

struct Route {
    int level;
    std::vector<Fling> flings;
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << "level " << route.level;
}

/// Kept by hand with the level files: the way that the level was designed to be solved. Each aim must win on x86-64
/// and on 64-bit Arm: the physics library fuses multiplies and adds on Arm, and the bounces of the rag doll magnify
/// that rounding until a knife-edge aim wins on one processor and misses on the other.
const std::vector<Route> kRoutes = {
    {1, {{{3, 2}}}},                                  // to the bed
    {2, {{{-1.22f, 5.67f}}}},                         // up onto the shelf
    {3, {{{0, 6.4f}}}},                               // over the spikes
    {4, {{{-1.2f, 4.1f}}}},                           // over the saw
    {5, {{{2, 3}}}},                                  // onto the tilted trampoline
    {6, {{{-4.5f, 1.4f}}, {{-0.95f, 10.35f}, 1.5f}}}, // into the fan's stream, then off its top onto the sofa
    {7, {{{2.5f, 4}}}},                               // down through the bricks
    {8, {{{0, 1}}}},                                  // through the cardboard wall
    {9, {{{-2, 6}}, {{-2, 10}}}},                     // onto the jam, then up to the bed
    {10, {{{0, 0}}}},                                 // past the turning bar
    {11, {{{3, 5}}}},                                 // onto the stove, spraying
    {12, {{{-0.6f, 3.4f}}, {{3, 1.5f}}}},             // through the ball, then on into the net
    {13, {{{-0.7f, 2.6f}}}},                          // onto the skateboard
    {14, {{{1.5f, 9.3f}}}},                           // onto the jam by the fire
    {15, {{{-1.42f, 6.54f}}}},                        // off the ceiling onto the island's trampoline
    {16, {{{-0.2f, 5.5f}}, {{6.05f, 4.55f}}}},        // up onto the counter, then shove the teddy off into the net
    {17, {{{-5.3f, 1.55f}}, {{5.2f, 7}, 1.5f}}},      // up the wall in the fan's stream, then across above the saw
    {18, {{{-4.9f, 5.1f}}, {{2.1f, 10}, 3}}},         // onto the left jam; once that fire is out, over to the right one
    {19, {{{3.8f, 2.9f}}}},                           // through the stacked bricks
    {20, {{{0.4f, 1.25f}}}},                          // onto the trampoline, up through the box's side
    {21, {{{-4.1f, 8}}, {{0.9f, 12}}}},               // onto the jam on the wall, then up to the tub
    {22, {{{-1.5f, 8}}}},                             // up into the fan's stream, which blows him over the saw
    {23, {{{1, 3}}}},                                 // between the two saws
    {24, {{{3.1f, 1.05f}}}},                          // onto the first trampoline, which throws him onto the second
    {25, {{{-1.6f, 6}}, {{2.4f, 4.6f}}}},             // up onto the jam under the ceiling, then over the screen
    {26, {{{-1.03f, 8.16f}}}},                        // high over the saw onto the jam by the fire
    {27, {{{-0.6f, 1.5f}}}},                          // onto the trampoline, through the cardboard wall
    {28, {{{4, 6}}}},                                 // onto the bricks over the tub, not those over the saw
    {29, {{{-2, 9.2f}}, {{6, 2}}}},                   // a high lob down beside the wall, then through it into the net
    {30, {{{-2.65f, 8.1f}}, {{1.45f, 9}}}},           // onto the jam, then over the turning bar
    {31, {{{-5, 1}}}},                                // onto the trampoline, which throws him into the teddy
    {32, {{{0.6f, 0.9f}}, {{1.3f, 7.9f}}}},           // through the first wall onto the jam, then through the second
    {33, {{{1.3f, 13}}, {{4.3f, 5}}}},                // over the teddy onto the shelf, then shove it towards the net
    {34, {{{-1.09f, 2.26f}}, {{-2.6f, 10.8f}}}},      // through the ball onto the jam, then up into the net
    {35, {{{-1.5f, 5.7f}}}},                          // down onto the skateboard
    {36, {{{-1.6f, 8.3f}}}},                          // down through the bricks onto the trampoline
    {37, {{{3, 2}}, {{-2, 7}, 3}}},                   // over the low fire, then off the wall onto the trampoline
    {38,
     {{{-6.45f, 0}, 1.3f}, {{2.1f, 10.1f}, 2}}}, // into the fan's stream while the bar stands clear, then off its top
    {39, {{{0.8f, 10.55f}}, {{-6.2f, 10.6f}}, {{1.5f, 16}}}}, // up the jam pads, then over the saw
    // Through the ball, then off the post in mid-air, before he falls back between it and the stool, up the fan's
    // stream, and through the wall.
    {40, {{{1.3f, 2.55f}}, {{-6.9f, 3}, 0.35f}, {{4.1f, 12}, 2}}},
    {41, {{{-0.2f, 1.55f}}}},               // onto the trampoline, which throws him up onto the jam by the fire
    {42, {{{-2.31f, 6.52f}}, {{2.3f, 2}}}}, // onto the tall middle post, then down past the last onto the sofa
    {43, {{{1.9f, 2.8f}}}},                 // through the fence onto the jam by the bonfire
    {44, {{{4.39f, 4.07f}}}},               // onto the far trampoline, which throws him back up to the sofa
    {45, {{{4, 3}}}},                       // up under the branch, knocking the teddy down
    {46, {{{0.32f, 0.55f}}}},               // into the fan's leaning stream, which carries him through the door
    {47, {{{3.8f, 4}}, {{7, 1}}, {{5.75f, 4.75f}, 2.5f}}}, // through the ball, up the fan's stream, onto the net
    {48, {{{5.96f, 13.19f}}}},                             // a lob onto the brick roof, down onto the jam by the fire
    {49, {{{1.5f, 5.75f}}}},                               // onto the skateboard
    {50, {{{-1.61f, 5.2f}}}}, // over the turning bar and through the wall onto the jam by the fire
};

constexpr double kRestTimeout = 4;
/// A fling moves him only from the next physics step, so he looks at rest just after it.
constexpr double kSettleSeconds = 0.3;
constexpr float kRestSpeed = 0.25f;
/// How far under his middle something must lie for him to rest on it, sitting or lying.
constexpr float kSupportReach = 1;
/// Slow for so long, he rests on something that lies beside him.
constexpr int kSlowFramesAtRest = 18;
constexpr double kOutcomeSeconds = 8;
/// The share of the screen's height between the banner and the top buttons.
constexpr float kOpenBottom = 0.06f;
constexpr float kOpenTop = 0.84f;

GameState StateOfLevel()
{
    const Ref<LazyJump::GameManager> manager = LazyJump::GameManager::Find();
    return manager ? manager->gameState : GameState::None;
}

Object* Character()
{
    const auto bodies = Scenes::FindComponents<LazyJump::Player>(Search::IncludeInactive);
    return bodies.empty() ? nullptr : &bodies.front()->object();
}

/// Whether something solid other than him lies just under his middle.
bool LyingOnSomething()
{
    constexpr float kStep = 0.01f;
    Vec3 from = Character()->position();
    for (float left = kSupportReach; left > 0;) {
        const auto hit = Physics::Raycast({from, -kUp}, left, kAllLayers, Triggers::Ignore);
        if (!hit)
            return false;
        if (!LazyJump::IsPlayer(*hit->collider))
            return true;
        // On through his own limb: a cast passes through the collider that it starts in.
        from = hit->point - kUp * kStep;
        left -= hit->distance + kStep;
    }
    return false;
}

/// A wait until he has come to rest: stuck fast, or slow while he lies on something, or slow for a while, as when he
/// leans on a wall. Slow alone is not enough: his speed passes near zero at the top of an arc, and against a block
/// that he brushes on the way.
std::function<bool()> ComeToRest()
{
    return [slowFrames = 0]() mutable {
        Object* character = Character();
        const Ref<Rigidbody> body = character ? character->Get<Rigidbody>() : Ref<Rigidbody>();
        if (!body || body->isKinematic())
            return true;
        slowFrames = glm::length(body->velocity()) < kRestSpeed ? slowFrames + 1 : 0;
        return slowFrames > 0 && (LyingOnSomething() || slowFrames >= kSlowFramesAtRest);
    };
}

void OpenLevel(playtest::Driver& game, int level)
{
    game.Play(fmt::format("set lazyJump/currentLevel int {0}\nload LazyJump_Level_{0}\n"
                          "until scene LazyJump_Level_{0}\nwait 0.5",
                          level));
}

/// The camera stays behind him, so a goal far to his side must still show whole, not just its middle.
void ExpectAllOfTheGoalAcross()
{
    const Ref<Object> goal = Scenes::Find("goal");
    ASSERT_TRUE(goal);
    for (const Ref<MeshRenderer>& part : goal->GetAllInChildren<MeshRenderer>()) {
        const Box box = part->bounds();
        for (const float x : {box.min.x, box.max.x})
            for (const float y : {box.min.y, box.max.y})
                for (const float z : {box.min.z, box.max.z}) {
                    const float seen = Camera::Main()->WorldToViewportPoint({x, y, z}).x;
                    EXPECT_TRUE(seen > 0 && seen < 1) << part->object().name << " is seen at " << seen;
                }
    }
}

class LazyJumpPlay : public testing::Test {
protected:
    void Open(int level) { OpenLevel(game, level); }

    void FlingTowards(Vec2 point)
    {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint({point, 0});
        game.Tap(Vec2(screen));
    }

    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
};

class LazyJumpLevels : public LazyJumpPlay, public testing::WithParamInterface<Route> {};

TEST_F(LazyJumpPlay, EveryColliderHeCarriesIsTaggedAsHimTheExtinguishersReachToo)
{
    constexpr int kFirstFireDay = 11;
    Open(kFirstFireDay);
    int colliders = 0;
    Character()->ForEachInTree([&colliders](Object& part) {
        if (part.Get<Collider>()) {
            ++colliders;
            EXPECT_EQ(part.tag, kPlayerTag) << part.name;
        }
    });
    EXPECT_TRUE(Scenes::Find("fireExtinguisher")->Get<SphereCollider>());
    EXPECT_GT(colliders, 5);
}

/// A place over the floor from which he falls onto it and onto nothing else on the way.
std::optional<Vec3> ClearDropOnto(const Object& floor, float height)
{
    constexpr float kBody = 0.5f;
    constexpr float kStep = 0.25f;
    const float half = floor.Get<BoxCollider>()->size().x / 2;
    for (float x = -half + kBody; x <= half - kBody; x += kStep) {
        const Vec3 from = floor.position() + Vec3(x, height, 0);
        const auto hit = Physics::SphereCast({from, -kUp}, kBody, height + 1);
        if (Physics::OverlapSphere(from, kBody).empty() && hit && &hit->collider->object() == &floor)
            return from;
    }
    return std::nullopt;
}

TEST_F(LazyJumpPlay, EveryFailFloorCatchesHimAndLoses)
{
    // Dropped fast onto each floor, he must land on it and lose, not pass through it or anything below.
    constexpr float kDropHeight = 2;
    constexpr float kDropSpeed = 15;
    for (const Route& route : kRoutes) {
        Open(route.level);
        const size_t count = Scenes::FindAllWithTag(kFailColliderTag).size();
        for (size_t i = 0; i < count; ++i) {
            if (i > 0)
                Open(route.level);
            const std::optional<Vec3> drop = ClearDropOnto(*Scenes::FindAllWithTag(kFailColliderTag)[i], kDropHeight);
            ASSERT_TRUE(drop) << "day " << route.level << " has nothing but props over floor " << i;
            Object& him = *Character();
            him.SetPosition(*drop);
            him.Get<Rigidbody>()->SetVelocity(-kUp * kDropSpeed);
            (void)game.WaitFor([] { return StateOfLevel() != GameState::None; }, 2);
            EXPECT_EQ(StateOfLevel(), GameState::Lose) << "day " << route.level << ", floor " << i;
            game.Wait(1);
            EXPECT_GT(him.position().y, -0.5f) << "day " << route.level << " lets him out under floor " << i;
        }
    }
}

TEST_F(LazyJumpPlay, OnTheSkateboardHeStandsUprightFacingTheCamera)
{
    constexpr int kSkateboardDay = 13;
    Open(kSkateboardDay);
    game.Play("tap buttonPlay\nwait 0.5");
    (void)game.WaitFor(ComeToRest(), kRestTimeout);
    FlingTowards(std::ranges::find(kRoutes, kSkateboardDay, &Route::level)->flings.front().towards);
    const Ref<Object> him = Scenes::Find("character");
    ASSERT_TRUE(him);
    const auto boarded = [&] { return him->parent() && him->parent()->name == "skateboard"; };
    ASSERT_TRUE(game.WaitFor(boarded, kRestTimeout));
    const Vec3 head = him->Descendant("head").position();
    EXPECT_GT(head.y, him->Descendant("leg_L").position().y + 0.5f);
    // The camera looks along +z, so his face is on the near side of his head.
    EXPECT_LT(him->Descendant("glasses").position().z, head.z - 0.2f);
}

TEST_F(LazyJumpPlay, TheWaitForRestLastsWhileHeIsInTheAir)
{
    constexpr int kOpenFloorDay = 1;
    Open(kOpenFloorDay);
    game.Play("tap buttonPlay\nwait 0.5");
    (void)game.WaitFor(ComeToRest(), kRestTimeout);
    // Straight up: his speed passes near zero at the top of the arc.
    FlingTowards(Vec2(Character()->position()) + Vec2(0, 6));
    game.Wait(kSettleSeconds);
    ASSERT_GT(Character()->position().y, 2);
    (void)game.WaitFor(ComeToRest(), kRestTimeout);
    EXPECT_LT(Character()->position().y, 1) << "the wait ended with him in the air";
}

TEST_P(LazyJumpLevels, NothingHappensUntilTouched)
{
    Open(GetParam().level);
    game.Wait(kOutcomeSeconds);
    EXPECT_EQ(StateOfLevel(), GameState::None);
}

/// Where he must go, and every fire that he must put out, lie between the banner and the top buttons.
void ExpectTheGoalAndEveryFire()
{
    std::vector<Ref<Object>> ends{Scenes::Find("goal")};
    for (const Ref<LazyJump::Fire>& fire : Scenes::FindComponents<LazyJump::Fire>())
        ends.push_back(fire->object());
    for (const Ref<Object>& end : ends) {
        ASSERT_TRUE(end);
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(end->position() + kUp * 0.5f);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > kOpenBottom && seen.y < kOpenTop)
            << end->name << " is seen at " << seen.x << ", " << seen.y;
    }
}

/// Where the lobby leaves the view open before the first fling, in screen units from the bottom: above its line of how
/// to play and its Play button, below its title and the day's goal.
struct Opening {
    float bottom = 0;
    float top = 0;
};

Opening OpeningOfTheLobby()
{
    const auto edges = [](const char* name) { return GuiRaycast::VisibleRect(*playtest::Target(name).Find()); };
    return {.bottom = std::max(edges("lobbyUI/hint").max.y, edges("lobbyUI/buttonPlay").max.y),
            .top = edges("lobbyUI/titlePanel").min.y};
}

/// How low and how high the corners of the boxes around the meshes of an object and its children show on the screen.
Vec2 HeightsOnScreen(Object& object)
{
    Vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Ref<MeshRenderer>& part : object.GetAllInChildren<MeshRenderer>()) {
        const Box box = part->bounds();
        for (const float x : {box.min.x, box.max.x})
            for (const float y : {box.min.y, box.max.y})
                for (const float z : {box.min.z, box.max.z}) {
                    const float seen = Camera::Main()->WorldToScreenPoint({x, y, z}).y;
                    span = {std::min(span.x, seen), std::max(span.y, seen)};
                }
    }
    return span;
}

/// Before the first fling the lobby hides none of him, nor the floor under him, nor where he must go or every fire
/// that he must put out, which on a day with fires is all that he must reach.
void ExpectTheLobbyToHideNoneOfWhatMatters()
{
    const Opening open = OpeningOfTheLobby();
    Object& him = *Character();
    const float floor = Camera::Main()->WorldToScreenPoint({him.position().x, 0, 0}).y;
    EXPECT_GT(std::min(floor, HeightsOnScreen(him).x), open.bottom)
        << "he or the floor under him shows below " << open.bottom << ", where the lobby's controls reach";
    const auto fires = Scenes::FindComponents<LazyJump::Fire>();
    if (fires.empty()) {
        EXPECT_LT(HeightsOnScreen(*Scenes::Find("goal")).y, open.top) << "the goal shows under the lobby's title";
    }
    for (const Ref<LazyJump::Fire>& fire : fires) {
        const float top = Camera::Main()->WorldToScreenPoint(fire->object().position() + kUp * 0.8f).y;
        EXPECT_LT(top, open.top) << "a fire shows under the lobby's title";
    }
}

TEST_P(LazyJumpLevels, TheFirstViewShowsTheGoalAndEveryFire)
{
    Open(GetParam().level);
    ExpectTheGoalAndEveryFire();
}

TEST_P(LazyJumpLevels, TheLobbyHidesNoneOfHimTheFloorOrWhereHeMustGo)
{
    Open(GetParam().level);
    ExpectTheLobbyToHideNoneOfWhatMatters();
}

TEST_P(LazyJumpLevels, TheFirstViewShowsAllOfTheGoalAcross)
{
    Open(GetParam().level);
    ExpectAllOfTheGoalAcross();
}

/// A 3:4 screen sees farther to either side than a phone, so its camera stands nearer: still not so near as to cut
/// the goal.
class LazyJumpOnATablet : public testing::TestWithParam<Route> {
protected:
    playtest::Driver game{{.launch = {.windowSize = {768, 1024}, .scene = "Talking Mode"}}};
};

TEST_P(LazyJumpOnATablet, TheFirstViewShowsTheGoalAndEveryFireAndAllOfTheGoalAcross)
{
    OpenLevel(game, GetParam().level);
    ExpectTheGoalAndEveryFire();
    ExpectAllOfTheGoalAcross();
}

TEST_P(LazyJumpOnATablet, TheLobbyHidesNoneOfHimTheFloorOrWhereHeMustGo)
{
    OpenLevel(game, GetParam().level);
    ExpectTheLobbyToHideNoneOfWhatMatters();
}

TEST_P(LazyJumpLevels, TheKeptRouteWins)
{
    const Route& route = GetParam();
    Open(route.level);
    game.Play("tap buttonPlay\nwait 0.5");
    for (const Fling& fling : route.flings) {
        if (fling.afterSeconds > 0)
            game.Wait(fling.afterSeconds);
        else
            (void)game.WaitFor(ComeToRest(), kRestTimeout);
        ASSERT_EQ(StateOfLevel(), GameState::None)
            << "before the fling towards " << fling.towards.x << ", " << fling.towards.y;
        FlingTowards(fling.towards);
        game.Wait(kSettleSeconds);
    }
    (void)game.WaitFor([] { return StateOfLevel() != GameState::None; }, kOutcomeSeconds);
    EXPECT_EQ(StateOfLevel(), GameState::Win);
}

/// Days whose route must win with its first fling a few degrees off the kept aim, as a player's finger will be, and the
/// later flings flung only while the day is still on. Only a fling's direction counts, not its length.
constexpr std::array kForgivingDays{2, 3, 4, 7, 8, 12, 13, 14, 15, 22, 26, 32, 34, 35, 36, 41, 42, 44, 46, 48, 49, 50};
constexpr std::array kTurnsDegrees{-4.0f, -3.0f, 3.0f, 4.0f};

/// A day, and how many degrees its first fling is turned anticlockwise.
using Turned = std::tuple<int, float>;

class LazyJumpTurned : public LazyJumpPlay, public testing::WithParamInterface<Turned> {
protected:
    /// Towards `point`, turned about where he is now.
    void FlingTurned(Vec2 point, float degrees)
    {
        const Vec2 from = Vec2(Character()->position());
        const float turn = degrees * kDegToRad;
        const Vec2 aim = point - from;
        FlingTowards(from + Vec2(aim.x * std::cos(turn) - aim.y * std::sin(turn),
                                 aim.x * std::sin(turn) + aim.y * std::cos(turn)));
    }
};

TEST_P(LazyJumpTurned, TheKeptRouteWinsWithItsFirstFlingALittleOff)
{
    const auto [level, degrees] = GetParam();
    const Route& route = *std::ranges::find(kRoutes, level, &Route::level);
    Open(level);
    game.Play("tap buttonPlay\nwait 0.5");
    for (size_t i = 0; i < route.flings.size(); ++i) {
        (void)game.WaitFor(ComeToRest(), kRestTimeout);
        if (StateOfLevel() != GameState::None)
            break;
        FlingTurned(route.flings[i].towards, i == 0 ? degrees : 0);
        game.Wait(kSettleSeconds);
    }
    (void)game.WaitFor([] { return StateOfLevel() != GameState::None; }, kOutcomeSeconds);
    EXPECT_EQ(StateOfLevel(), GameState::Win) << "day " << level << ", the first fling turned by " << degrees;
}

std::string TurnedName(const testing::TestParamInfo<Turned>& info)
{
    const auto [level, degrees] = info.param;
    return fmt::format("Day{}{}{}", level, degrees < 0 ? "Clockwise" : "Anticlockwise", std::abs(degrees));
}

INSTANTIATE_TEST_SUITE_P(EveryForgivingDay, LazyJumpTurned,
                         testing::Combine(testing::ValuesIn(kForgivingDays), testing::ValuesIn(kTurnsDegrees)),
                         TurnedName);

std::string LevelName(const testing::TestParamInfo<Route>& info)
{
    return fmt::format("Level{:02}", info.param.level);
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, LazyJumpLevels, testing::ValuesIn(kRoutes), LevelName);
INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, LazyJumpOnATablet, testing::ValuesIn(kRoutes), LevelName);

}
}
