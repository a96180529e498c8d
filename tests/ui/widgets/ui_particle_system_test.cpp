/*
 * Covers a component that draws a ParticleSystem as part of the GUI. One test checks what it
 * changes on the system and renderer beside it and that emission follows unscaled time; the other
 * checks the mesh it builds for a single particle.
 */
#include "ui/widgets/ui_particle_system.h"

#include "engine/core/time.h"
#include "engine/gui/drawing/mesh_builder.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "support/gui_test.h"
#include "support/near.h"

namespace bonko {
namespace {

using UIParticleSystemTest = GuiTest;

TEST_F(UIParticleSystemTest, ItTakesTheSystemOverAndRunsItWhilePaused)
{
    Object& host = AddRect(AddCanvas().object(), "host").object();
    // With no ParticleSystem beside it the component ends up disabled. The second one is therefore
    // added after the system and the renderer it takes over.
    EXPECT_FALSE(host.Add<UIParticleSystem>().enabled());

    auto& system =
        host.Add<ParticleSystem>(ParticleEffect{.playOnActivation = false, .maxParticles = 20000, .bursts = {{0, 1}}});
    auto& renderer = host.Add<ParticleRenderer>();
    auto& graphic = host.Add<UIParticleSystem>();
    EXPECT_EQ(system.effect.maxParticles, 14000);
    EXPECT_FALSE(renderer.enabled());
    EXPECT_EQ(graphic.material->blend, Blend::Additive);

    // At scale 0 the particle must still age by 0.5. The second pass expects an empty list again,
    // so stopping has to remove the living particle as well.
    for (const float timeScale : {0.0f, 1.0f}) {
        Time::SetTimeScale(timeScale);
        RunFrames();
        EXPECT_TRUE(system.particles().empty());
        graphic.StartParticleEmission();
        RunSeconds(0.5f);
        ASSERT_EQ(system.particles().size(), 1u);
        EXPECT_NEAR(system.particles()[0].age, 0.5f, 0.04f);
        graphic.StopParticleEmission();
    }
}

TEST_F(UIParticleSystemTest, AParticleIsAnUprightSquareOfItsTile)
{
    Object& host = AddRect(AddCanvas().object(), "host").object();
    auto& system = host.Add<ParticleSystem>(ParticleEffect{.size = {40, 40}, .sheet = {.firstTiles = {1}}});
    auto& graphic = host.Add<UIParticleSystem>();
    // With no radius the particle is born exactly at the host's origin, which makes the corners
    // predictable.
    system.effect.shape.radius = 0;
    system.Emit(1);
    // It stays where it was born, in the world.
    host.Translate({100, 0, 0});

    MeshBuilder mesh;
    mesh.Begin({});
    graphic.BuildMesh(mesh);
    const auto& corners = mesh.batches()[0].vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Tile 1 is the second of the top row, and a batch counts v from the top.
    EXPECT_THAT(corners[0].position, IsNear(Vec3(-120, -20, 0)));
    EXPECT_THAT(corners[0].uv, IsNear(Vec2(0.25f, 0.25f), 0.01f));
    EXPECT_THAT(corners[2].position, IsNear(Vec3(-80, 20, 0)));
    EXPECT_THAT(corners[2].uv, IsNear(Vec2(0.5f, 0), 0.01f));
}

}
}
