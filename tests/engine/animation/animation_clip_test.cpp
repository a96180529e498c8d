/*
 * Checks how animation clips are read from JSON and sampled, and which mistakes are refused while
 * reading. Valid clips are built by a small helper and compared by the values their tracks give at
 * chosen times. Faulty ones are read as part of a whole controller, so that the error can be
 * checked for the path of the state as well as for the problem.
 */
#include "engine/animation/animation_clip.h"

#include "base/json.h"
#include "engine/animation/animator_controller.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Wraps the fields in a clip of 4 seconds. The doubled braces are how fmt writes a single one.
std::shared_ptr<AnimationClip> Clip(std::string_view fields)
{
    return AnimationClip::FromJson(Json::Parse(fmt::format(R"({{"seconds": 4, {}}})", fields), "test"), "test");
}

class AnimationClipTest : public EngineTest {};

TEST_F(AnimationClipTest, SamplesBetweenAndBeyondItsKeys)
{
    // Without a named ease a key at the end of a track is left and reached smoothly: at 1 of 4 s,
    // 3 × 0.25² - 2 × 0.25³ = 0.15625, times 32 is 5. A named ease belongs to the key it leads to:
    // inQuad halfway gives 0.5² × 8 = 2.
    const struct {
        const char* what;
        bool loop;
        const char* keys;
        float time;
        float expected;
    } cases[] = {
        {"a constant", false, "7", 3, 7},
        {"before the first key", false, R"({"1": 2, "2": 4})", 0, 2},
        {"after the last key", false, R"({"1": 2, "2": 4})", 4, 4},
        {"eases out of an end", false, R"({"0": 0, "4": 32})", 1, 5},
        {"flows through a key without stopping", false, R"({"0": 0, "1": 1, "2": 2, "3": 3})", 1.25f, 1.25f},
        {"does not overshoot a hold", false, R"({"0": 0, "1": 9, "2": 9, "3": 0})", 1.5f, 9},
        {"an ease shapes the way to its key", false, R"({"0": 0, "2 inQuad": 8})", 1, 2},
        {"a loop leads round to its first key", true, R"({"1 linear": 0, "2": 6})", 3, 4},
        {"and goes on from there before that key", true, R"({"1 linear": 0, "2": 6})", 0.5f, 1},
        {"a track's own loop", false, R"({"every": 1, "0": 0, "0.5 linear": 2})", 3.25f, 1},
    };
    // In the looping cases the way from the key at 2 s back to the one at 1 s takes 3 s across the
    // end of the clip. At 3 s a third is done, 6 - 2 = 4, and at 0.5 s, which is 2.5 s along, 6 -
    // 5 = 1. With "every" 1, time 3.25 counts as 0.25, halfway to 2.
    for (const auto& c : cases) {
        const auto clip = Clip(fmt::format(R"("loop": {}, "tracks": {{"a.position": {}}})", c.loop, c.keys));
        EXPECT_NEAR(clip->tracks.at(0).Sample(c.time).y, c.expected, 1e-4f) << c.what;
    }
}

TEST_F(AnimationClipTest, AStarKeysTheRightSideAndItsMirrorImageAStrideLater)
{
    // The stride is a fraction of the clip: 0.25 × 4 s puts the left leg 1 s behind the right.
    const auto clip = Clip(R"("loop": true, "stride": 0.25, "tracks": {
        "leg_*.rotation": {"0": [10, 20, 30], "2": [0, 0, 0]}, "leg_*.position": [1, 2, 3]})");
    std::vector<std::pair<std::string, Vec3>> found;
    // Sampling the left leg 1 s later makes both sides show their first key.
    for (const AnimationTrack& track : clip->tracks)
        found.emplace_back(track.part, track.Sample(track.part == "leg_L" ? 1 : 0));

    using testing::Pair;
    // Mirroring turns the sign of x in a position, and of y and z in a rotation. The order of the
    // tracks isn't fixed.
    EXPECT_THAT(found, testing::UnorderedElementsAre(Pair("leg_R", Vec3(10, 20, 30)), Pair("leg_L", Vec3(10, -20, -30)),
                                                     Pair("leg_R", Vec3(1, 2, 3)), Pair("leg_L", Vec3(-1, 2, 3))));
}

TEST_F(AnimationClipTest, MistakesInClipsAndControllersNameTheirField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clip": {"seconds": 0}})", "seconds"},
        {R"({"clip": {"seconds": 1, "tracks": {"a.wobble": 1}}})", "known property"},
        {R"({"clip": {"seconds": 1, "tracks": {"a.scale": {}}}})", "at least one key"},
        {R"({"clip": {"seconds": 1, "tracks": {"a.scale": {"0.5": 1, "0.2": 1}}}})", "time order"},
        {R"({"clip": {"seconds": 1, "tracks": {"a.scale": {"2": 1}}}})", "from 0 to 1"},
        {R"({"clip": {"seconds": 1, "tracks": {"a.scale": {"0 sideways": 1}}}})", "unknown ease"},
        {R"({"clip": {"seconds": 1, "loop": true, "tracks": {"a.scale": {"0": 1, "1": 1}}}})", "end of their loop"},
        {R"("animations/nowhere")", "no such clip"},
        {R"({"transitions": [{"to": "b"}]})", "no such state"},
        {R"({"transitions": [{"to": "a", "when": "raining"}]})", "no such parameter"},
    };
    // Each fragment becomes the only state, "a", which is why a transition to "b" has no target.
    for (const auto& [state, problem] : cases) {
        const Json json = Json::Parse(fmt::format(R"({{"layers": [{{"states": {{"a": {}}}}}]}})", state), "test");
        EXPECT_THAT([&] { AnimatorController::FromJson(json, "test"); },
                    ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("states.a"), HasSubstr(problem))));
    }
}

}
}
