/*
 * Writes small effects as JSON, attaches them to objects and checks their particles from emission
 * to the vertices drawn. Effects run with the engine's frames, or only through Simulate when a
 * test steps them by hand to get exact times. Counts, states and looks are read from the system
 * itself; the drawing tests pass its renderer a fresh DrawList and inspect the batch.
 */
#include "engine/particles/particle_system.h"

#include "base/json.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace bonko {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Effect(std::string_view json)
    {
        // The number goes up before it is used and even when loading throws, so the first effect
        // of a test is effect_1. The expected messages of the broken effects rely on this.
        const std::string path = fmt::format("effect_{}", ++effects);
        WriteAsset(path + ".effect.json", json);
        return AttachEffect(Object::Create(path), path);
    }

    static std::tuple<bool, bool, bool> PlayingEmittingAlive(ParticleSystem& system)
    {
        return {system.isPlaying(), system.isEmitting(), system.IsAlive()};
    }

    int effects = 0;
};

TEST_F(ParticleSystemTest, ABrokenEffectNamesItsFileAndField)
{
    // The third text is cut off, so no field can be blamed and only the file is named.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rate": "lots"})", "effect_1.effect.json: rate"},
        {R"({"shape": {"kind": "teapot"}})", "effect_2.effect.json: shape"},
        {R"({"size": 1,)", "effect_3.effect.json"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THROW(Effect(json), std::runtime_error) << json;
        EXPECT_EQ(log.TakeErrors(complaint), 1) << json;
    }
}

TEST_F(ParticleSystemTest, EmitsByRateAndBursts)
{
    // Counts after 2.55 s: 10 * 2.55 gives 25 whole particles, and 10.5 for one second gives 10.
    // The looping bursts fire at 0, 0.75, 1, 1.75 and 2 s, which makes 1 + 10 + 1 + 10 + 1 = 23.
    const std::pair<const char*, size_t> cases[] = {
        {R"("rate": 10, "loop": true)", 25},
        {R"("rate": 10.5, "seconds": 1)", 10},
        {R"("burst": 4)", 4},
        {R"("bursts": [[0, 1], [0.75, 10]], "loop": true)", 23},
        {R"("rate": 1000, "maxParticles": 30)", 30},
        {R"("burst": 4, "playOnActivation": false)", 0},
    };
    for (const auto& [fields, count] : cases) {
        // A life of 9 s outlasts the run, so no particle dies and the count equals what was
        // emitted. Doubled braces are literal ones to fmt.
        ParticleSystem& system = Effect(fmt::format(R"({{"life": 9, {}}})", fields));
        RunSeconds(2.55f);
        EXPECT_EQ(system.particles().size(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, PlayingEmittingAndAliveAreThreeThings)
{
    ParticleSystem& system = Effect(R"({"rate": 60, "loop": true, "life": 1, "children": [{"burst": 1, "life": 3}]})");
    RunSeconds(0.5f);
    EXPECT_EQ(PlayingEmittingAlive(system), std::tuple(true, true, true));
    system.Stop();
    // Stopping ends emission at once, but the system counts as playing while its own particles
    // live.
    EXPECT_EQ(PlayingEmittingAlive(system), std::tuple(true, false, true));
    // Longer than the parent's life of 1 s, while the child's particle, about 1.6 s old by now,
    // lives for 3.
    RunSeconds(1.1f);
    EXPECT_EQ(PlayingEmittingAlive(system), std::tuple(false, false, true)) << "its child lives on";
    system.StopAndClear();
    EXPECT_EQ(PlayingEmittingAlive(system), std::tuple(false, false, false));

    system.emissionEnabled = false;
    system.Play(Reach::Alone);
    // Emit works with emission switched off. The rate of 60 would have added some 30 more in half
    // a second, so a count of one shows that the switch holds.
    system.Emit(1);
    RunSeconds(0.5f);
    EXPECT_EQ(PlayingEmittingAlive(system), std::tuple(true, false, true));
    EXPECT_EQ(system.particles().size(), 1u);
}

TEST_F(ParticleSystemTest, ABurstComesAgainWithEachPlayAndAloneWithEachActivation)
{
    ParticleSystem& system = Effect(R"({"burst": 3, "life": 9})");
    RunFrames(2);
    system.Play();
    RunFrames(2);
    // Playing again adds a second burst and leaves the first in place: 3 + 3.
    EXPECT_EQ(system.particles().size(), 6u);

    system.object().SetActive(false);
    // Neither call may leave a trace on an inactive object, and activation starts from empty.
    // Otherwise more than the 3 of a single burst would be found.
    system.Play();
    system.Emit(1);
    system.object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(system.particles().size(), 3u);
}

TEST_F(ParticleSystemTest, AParticleFallsAndChangesOverItsLifeWhenSteppedByHand)
{
    ParticleSystem& system = Effect(R"({"life": 2, "speed": 5, "gravity": 10, "size": 4, "colors": ["#FF0000"],
        "sizeOverLife": [[0, 1], [1, 0]], "colorOverLife": [[0.25, "#FFFFFF"], [0.75, "#FFFFFF00"]],
        "sheet": {"texture": "effects/sprites", "tiles": [4, 2], "tilesPerLife": 9}, "sprites": [1]})");
    system.steppedByHand = true;
    system.simulationSpeed = 10;
    system.Emit(1);
    // Longer than the particle's life, so it would be gone if frames still moved the system.
    RunSeconds(5);
    // 1000 steps of 0.0001 s at ten times the speed make 1 s, half the life. Velocity is then 5 -
    // 10 = -5 and height 5 - 10 / 2 = 0.
    for (int step = 0; step < 1000; ++step)
        system.Simulate(0.0001f);

    ASSERT_EQ(system.particles().size(), 1u);
    const Particle& particle = system.particles().front();
    EXPECT_NEAR(particle.position.y, 0, 0.01f);
    EXPECT_NEAR(particle.velocity.y, -5, 0.01f);
    // Half way, the size curve gives 0.5 * 4 = 2, and the alpha lies midway between the keys at
    // 0.25 and 0.75. Red times white keeps green at 0.
    EXPECT_NEAR(system.SizeOf(particle), 2, 0.01f);
    EXPECT_NEAR(system.ColorOf(particle).a, 0.5f, 0.01f);
    EXPECT_EQ(system.ColorOf(particle).g, 0);
    // Half of 9 tiles is 4.5, so 4 whole steps on from tile 1 make tile 5: second row, second
    // column of a sheet of 4 by 2.
    EXPECT_EQ(system.effect.sheet.UvOf(system.TileOf(particle)), (Rect{{0.25f, 0.5f}, {0.5f, 1}}));
}

TEST_F(ParticleSystemTest, ShapesKeepToTheirBounds)
{
    // Each check gets the position and velocity at birth, before any step has moved the particle.
    // With a speed of 1 the velocity is also the unit direction, which the ring relies on.
    const std::pair<const char*, std::function<bool(Vec3, Vec3)>> cases[] = {
        {R"("kind": "sphere", "radius": 2)",
         [](Vec3 at, Vec3 way) { return glm::length(at) <= 2 && Angle(at, way) < 0.1f; }},
        {R"("kind": "cone", "radius": 1, "angle": 20, "direction": [0, 0, 1])",
         [](Vec3 at, Vec3 way) { return std::abs(at.z) < 1e-4f && Angle(way, kForward) < 20.1f; }},
        {R"("kind": "ring", "radius": 3, "angle": 90)",
         [](Vec3 at, Vec3 way) { return glm::distance(at, way * 3.0f) < 1e-3f; }},
        {R"("kind": "box", "size": [8, 0, 2])",
         [](Vec3 at, Vec3) { return std::abs(at.x) <= 4 && at.y == 0 && std::abs(at.z) <= 1; }},
    };
    for (const auto& [shape, holds] : cases) {
        ParticleSystem& system = Effect(fmt::format(R"({{"speed": 1, "shape": {{{}}}}})", shape));
        system.Emit(200);
        const auto all = system.particles();
        // The bounds alone would also hold if every particle were born on one spot.
        EXPECT_NE(all.front().position, all.back().position) << shape;
        EXPECT_TRUE(std::ranges::all_of(all, [&](const Particle& p) { return holds(p.position, p.velocity); }))
            << shape;
    }
}

TEST_F(ParticleSystemTest, OneBatchShowsThemLeftBehindInTheWorldOrCarriedInLocalSpace)
{
    // Particles are emitted at x = 10 and the object then moves to 50. In the world they stay at
    // 10; in local space they go along.
    for (const auto& [localSpace, x] : {std::pair(false, 10.0f), std::pair(true, 50.0f)}) {
        ParticleSystem& system = Effect(fmt::format(R"({{"size": 1, "localSpace": {}}})", localSpace));
        // The scale doubles the size of 1 in both spaces, so a corner lies 1 from the centre.
        system.object().SetLocalScale(2);
        system.object().SetPosition({10, 0, 0});
        system.Emit(3);
        system.object().SetPosition({50, 0, 0});

        DrawList list(Object::Create("camera").Add<Camera>());
        system.object().Require<ParticleRenderer>().Draw(list);
        ASSERT_EQ(list.batches().size(), 1u);
        const TriangleBatch& batch = *list.batches().front().batch;
        // Three quads of two triangles each: 3 * 6 = 18, in a single batch.
        EXPECT_EQ(batch.indices.size(), 18u);
        EXPECT_EQ(batch.vertices.front().position, Vec3(x - 1, 1, 0));
    }
}

TEST_F(ParticleSystemTest, EveryCornerOfASpriteShowsItsTurnTileColourAndBlendAsTheyChange)
{
    ParticleSystem& system = Effect(R"({"life": 2, "size": 2, "rotation": 90, "colors": ["#FF8000"],
        "sheet": {"texture": "effects/sprites", "tiles": [4, 2], "tilesPerLife": 9}, "sprites": [5]})");
    system.steppedByHand = true;
    system.Emit(1);
    auto& renderer = system.object().Require<ParticleRenderer>();
    const Camera& camera = Object::Create("camera").Add<Camera>();
    auto material = std::make_shared<Material>(Shader::Cel, Blend::Additive);
    // Half red and half alpha turn 255 into 128, while the green of 128 is left as it is.
    material->color = {0.5f, 1, 1, 0.5f};
    material->grey = 1;

    struct Case {
        float seconds;
        std::shared_ptr<Material> material;
        Rect uv;
        Rgba8 color;
        // One expected byte serves two vertex fields, since the material switches both on and its
        // absence switches both off.
        std::uint8_t additiveAndGrey;
    };
    // Half way through its life it has run past the last of the 8 tiles, round to the second. The material's blend
    // must reach every corner when it comes, and leave them when it goes.
    const Case cases[] = {
        {0, nullptr, {{0.25f, 0.5f}, {0.5f, 1}}, {255, 128, 0, 255}, 0},
        {1, material, {{0.25f, 0}, {0.5f, 0.5f}}, {128, 128, 0, 128}, 255},
        {0, nullptr, {{0.25f, 0}, {0.5f, 0.5f}}, {255, 128, 0, 255}, 0},
    };
    // A quarter turn clockwise takes the top left corner to the top right.
    const Vec3 places[] = {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};
    for (const auto& [seconds, shared, uv, color, additiveAndGrey] : cases) {
        system.Simulate(seconds);
        renderer.sharedMaterial = shared;
        DrawList list(camera);
        renderer.Draw(list);
        const std::vector<BatchVertex>& corners = list.batches().front().batch->vertices;
        ASSERT_EQ(corners.size(), 4u);
        // Corners run from the top left clockwise, and v grows downwards in the sheet.
        const Vec2 uvs[] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
        for (int corner = 0; corner < 4; ++corner) {
            const BatchVertex& vertex = corners[corner];
            // Measured from the particle's centre, so its own movement does not matter.
            EXPECT_THAT(vertex.position - system.particles().front().position, IsNear(places[corner])) << corner;
            EXPECT_EQ(vertex.uv, uvs[corner]) << corner;
            EXPECT_EQ(vertex.color, color) << corner;
            EXPECT_EQ(vertex.additive, additiveAndGrey) << corner;
            EXPECT_EQ(vertex.grey, additiveAndGrey) << corner;
        }
    }
}

}
}
