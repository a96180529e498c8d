#include "engine/render/draw_queue.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using DrawQueueTest = EngineTest;

TEST_F(DrawQueueTest, SolidsGoNearToFarByTheFarSidesOfTheirBoxes)
{
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.object().SetPosition({0, 0, -10});
    const Mesh mesh;
    // Each item is its own draw, not a copy joined to the others.
    Material material;
    material.vertexColors = false;
    const Mat4 place(1);
    const auto item = [&](Vec3 center, Vec3 extent) {
        return DrawList::MeshItem{
            .mesh = &mesh, .material = &material, .bones = {&place, 1}, .center = center, .extent = extent};
    };
    // A room round everything, whose middle is nearer than the figure standing in it; a box beside the figure, as
    // deep as it; and a small thing nearest of all.
    DrawList list(camera);
    list.Add(item({0, 0, -1}, {8, 8, 6}));
    list.Add(item({2, 0, 0}, {1, 1, 1}));
    list.Add(item({0, 0, 0}, {1, 1, 1}));
    list.Add(item({0, 0, -5}, {0.1f, 0.1f, 0.1f}));

    const DrawQueue queue(list);
    std::vector<float> order;
    for (const DrawList::MeshItem& solid : queue.solids())
        order.push_back(solid.center.z * 10 + solid.center.x);
    // Equally deep ones keep the order they came in.
    EXPECT_THAT(order, testing::ElementsAre(-50, 2, 0, -10));
}

}
}
