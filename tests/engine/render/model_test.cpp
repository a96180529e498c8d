/*
 * Writes small model files as JSON, loads or places them, and checks the meshes, objects, colours
 * and errors that come out. Files written by the fixture are found under test/ and their name;
 * Place writes one as "subject" and puts it below the stage. Loaded models are shared between
 * placements, so several tests look at whether two users see the same mesh or material, and when
 * it is let go. The expected numbers follow from the sizes and positions in the JSON beside them.
 */
#include "engine/render/model.h"

#include "base/text.h"
#include "engine/core/data_file.h"
#include "engine/core/palette.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/triangle_batch.h"
#include "support/engine_test.h"

#include <set>

namespace bonko {
namespace {

using testing::AllOf;
using testing::HasSubstr;

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << fmt::format("which is {}, {}, {}", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

class ModelTest : public EngineTest {
protected:
    void Write(const std::string& name, std::string_view text) { WriteAsset("test/" + name + ".model.json", text); }

    Object& Place(std::string_view text, const ModelPlacement& placement = {})
    {
        Write("subject", text);
        return PlaceModel(stage, "test/subject", placement);
    }

    Object& stage = Object::Create("stage");
};

TEST_F(ModelTest, EveryModelOfTheGameLoads)
{
    Resources::AddFolder(Fixture("render"));
    for (const std::string& path : Resources::Paths<Model>())
        EXPECT_TRUE(Resources::Load<Model>(path)) << path;
}

TEST_F(ModelTest, NamedPartsBecomeObjectsThatMoveAndHideTheirShapes)
{
    Object& model = Place(R"({"parts": [
        {"shape": "box", "size": 2},
        {"position": [0, 5, 0], "rotation": [0, 90, 0], "parts": [
            {"name": "lid", "position": [0, 0, 3], "parts": [{"shape": "box", "size": 2}]}]},
        {"name": "spare", "hidden": true, "shape": "box", "size": 50}]})",
                          {.position = {10, 0, 0}});
    auto& renderer = model.Require<MeshRenderer>();
    Object& lid = *model.FindChild("lid");
    EXPECT_EQ(model.name, "subject");
    EXPECT_EQ(renderer.mesh->submeshes().size(), 1u);
    // The turn of 90 degrees about y takes the lid's offset of 3 along z to 3 along x: 10 + 3 =
    // 13.
    EXPECT_THAT(lid.position(), IsAt(13, 5, 0));
    // The lid's box reaches one further, to 14, 6, 1. The hidden spare of size 50 would reach 35
    // and has to be left out.
    EXPECT_THAT(renderer.bounds().max, IsAt(14, 6, 1));

    lid.Translate({0, 2, 0});
    EXPECT_THAT(renderer.bounds().max, IsAt(14, 8, 1));
    lid.SetActive(false);
    EXPECT_THAT(renderer.bounds().max, IsAt(11, 1, 1));
    lid.SetActive(true);
    // The mesh is still the one made with the lid, so the renderer has to cope with a part whose
    // object is gone.
    DestroyNow(lid);
    EXPECT_THAT(renderer.bounds().max, IsAt(11, 1, 1));
}

TEST_F(ModelTest, MirrorsAndRepeatsRenameAndPlaceTheirCopies)
{
    Object& model = Place(R"({"parts": [
        {"name": "arm_R", "position": [1, 0, 0], "rotation": [0, 0, 90], "mirror": "x", "parts": [
            {"name": "rightHand", "position": [2, 1, 0], "shape": "box", "size": 1, "center": [0, -8, 0]}]},
        {"name": "spoke", "position": [0, 0, 1], "repeat": {"count": 3, "rotation": [0, 90, 0]}},
        {"name": "peg", "repeat": {"at": [[0, 0, 0], [4, 5, 6]]}}]})");
    EXPECT_THAT(model.FindChild("arm_L")->position(), IsAt(-1, 0, 0));
    // The mirror is made by mirrored positions and rotations, not by a scale of -1, which would
    // show up here.
    EXPECT_THAT(model.FindChild("arm_L")->localScale(), IsAt(1, 1, 1));
    EXPECT_THAT(model.FindChild("arm_L")->eulerAngles(), IsAt(0, 0, 270));
    // The left hand sits at -2, 1 in its arm; turned by 270 degrees that is 1, 2, and the arm's -1
    // brings it to 0, 2.
    EXPECT_THAT(model.FindChild("arm_L/leftHand")->position(), IsAt(0, 2, 0));
    // The box is 8 below the hand, which the arms turn outwards to x = 8 and x = -8; with half a
    // box at either end the whole is 8.5 + 8.5 = 17 wide.
    EXPECT_THAT(model.Require<MeshRenderer>().bounds().size(), IsAt(17, 1, 1));
    // Copies count from zero and each turns 90 degrees further, so number 2 has made half a turn
    // about y.
    EXPECT_THAT(model.FindChild("spoke_2")->position(), IsAt(0, 0, -1));
    EXPECT_THAT(model.FindChild("peg_1")->position(), IsAt(4, 5, 6));
}

TEST_F(ModelTest, ABentShapeFollowsTheSecondBoneBeyondItsPivot)
{
    Object& model = Place(R"({"parts": [{"name": "upper", "shape": "tube", "radius": 0.1,
        "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "bend": {"to": "lower", "over": 0.5},
        "parts": [{"name": "lower", "position": [1, 0, 0]}]}]})");
    std::set<int> blends;
    for (const MeshVertex& vertex : model.Require<MeshRenderer>().mesh->geometry().vertices) {
        // The blend rises over the 0.5 round the pivot at x = 1, from 0 at 0.75 to 255 at 1.25; at
        // 0.9 it is about 55.
        EXPECT_NEAR(vertex.blend, 255 * glm::smoothstep(0.75f, 1.25f, vertex.position.x), 1);
        EXPECT_NE(vertex.blendBone, vertex.bone);
        blends.insert(vertex.blend);
    }
    // Rings at the three given points alone would give no more than three different blends.
    EXPECT_GE(blends.size(), 8u) << "a straight tube needs rings around the joint, or it bends in a corner";
}

TEST_F(ModelTest, ColoursAreSwappedThroughReferences)
{
    Write("cup", R"({"colors": {"paint": "sky"}, "parts": [{"shape": "plane", "size": 1, "color": "paint-20/0.5"}]})");
    Write("tray", R"({"colors": {"set": "sun"}, "parts": [{"model": "test/cup", "recolor": {"paint": "set"}}]})");
    // A swap works on the name a shape uses and on what that name stands for, so paint to mint and
    // sky to coral both change the cup. The tray hands its own colour set to the cup as paint, so
    // swapping set reaches the cup too. The shade and the alpha stay as they are. The first case
    // comes again at the end, since loads with other colours must leave the plain one as it was.
    const struct {
        const char* path;
        Recolor recolor;
        const char* expected;
    } cases[] = {
        {"test/cup", {}, "sky-20"},
        {"test/cup", {{"paint", "mint"}}, "mint-20"},
        {"test/cup", {{"sky", "coral"}}, "coral-20"},
        {"test/tray", {}, "sun-20"},
        {"test/tray", {{"set", "grape"}}, "grape-20"},
        {"test/cup", {}, "sky-20"},
    };
    for (const auto& [path, recolor, expected] : cases) {
        EXPECT_EQ(Model::Get(path, recolor)->mesh->geometry().vertices[0].color,
                  ToRgba8(Palette::Get(expected).WithAlpha(0.5f)))
            << expected;
    }
    EXPECT_THROW(Model::Get("test/cup", {{"paint", "plaid"}}), std::invalid_argument);
}

TEST_F(ModelTest, AModelThatNoSceneShowsIsLetGoAndLoadedAgain)
{
    Write("cup", R"({"parts": [{"shape": "plane", "size": 1, "color": "sky"}]})");
    for (const Recolor& recolor : {Recolor{}, Recolor{{"sky", "coral"}}}) {
        Object& shelf = Object::Create("shelf");
        const Mesh* placed = PlaceModel(shelf, "test/cup", {.recolor = recolor}).Require<MeshRenderer>().mesh.get();
        Resources::LetGoOfUnused();
        // The renderer keeps the placed mesh alive, so a model loaded anew would have a mesh at
        // another address.
        EXPECT_EQ(Model::Get("test/cup", recolor)->mesh.get(), placed) << "while shown";

        DestroyNow(shelf);
        RunFrames();
        // Only a weak pointer is kept, as a shared one held here would itself keep the model
        // alive.
        const std::weak_ptr<const Model> gone = Model::Get("test/cup", recolor);
        Resources::LetGoOfUnused();
        EXPECT_TRUE(gone.expired());
        EXPECT_EQ(Model::Get("test/cup", recolor)->mesh->geometry().vertices[0].color,
                  ToRgba8(Palette::Get(recolor.empty() ? "sky" : "coral")));
    }
    // Data files do not ask to be let go.
    WriteAsset("kept.json", "1");
    const std::weak_ptr<const DataFile> kept = Resources::Require<DataFile>("kept");
    Resources::LetGoOfUnused();
    EXPECT_FALSE(kept.expired());
}

TEST_F(ModelTest, ADetailScaleCutsEverythingBelowItMoreCoarselyEvenThroughReferencesAndOnAWholeFile)
{
    const auto ball = [](std::string_view detail) {
        return fmt::format(R"({{"parts": [{{"shape": "sphere", "radius": 1, "detail": {}}}]}})", detail);
    };
    // Scales multiply down through the references: 1.2 * 0.5 = 0.6 is as fine as "coarse", and 1.2
    // * 0.5 * 0.5 = 0.3 as "coarser".
    Write("ball", ball("1.2"));
    Write("far", R"({"parts": [{"model": "test/ball", "detailScale": 0.5}]})");
    Write("farther", R"({"parts": [{"detailScale": 0.5, "parts": [{"model": "test/far"}]}]})");
    Write("far_file", R"({"detailScale": 0.5, "parts": [{"model": "test/ball"}]})");
    Write("farther_file", R"({"detailScale": 0.5, "parts": [{"model": "test/far_file"}]})");
    Write("coarse", ball("0.6"));
    Write("coarser", ball("0.3"));
    const auto triangles = [](std::string_view path) { return Model::Get(path)->mesh->geometry().indices.size(); };
    // Were these two alike, the equalities below would prove nothing about the scale.
    EXPECT_LT(triangles("test/coarse"), triangles("test/ball"));
    EXPECT_EQ(triangles("test/far"), triangles("test/coarse"));
    EXPECT_EQ(triangles("test/farther"), triangles("test/coarser"));
    EXPECT_EQ(triangles("test/far_file"), triangles("test/coarse"));
    EXPECT_EQ(triangles("test/farther_file"), triangles("test/coarser"));
}

TEST_F(ModelTest, ASmallCopyIsDrawnWhileTheModelAtRestSpansFewPixelsOnTheScreen)
{
    Object& doll = Place(R"({"smallCopy": {"belowPixels": 100, "detailScale": 0.5}, "colors": {"paint": "mint"},
        "materials": [{"name": "felt"}, {"name": "dirt", "over": "felt", "cutoff": 0.5}],
        "parts": [{"name": "head", "shape": "sphere", "radius": 1, "material": "felt", "color": "paint"},
                  {"name": "hand", "position": [1.2, 0, 0], "shape": "sphere", "radius": 0.25}]})",
                         {.recolor = {{"paint", "#FF0000"}}});
    auto& renderer = doll.Require<MeshRenderer>();
    ASSERT_TRUE(renderer.smallMesh);
    const Geometry& fine = renderer.mesh->geometry();
    const Geometry& small = renderer.smallMesh->geometry();
    EXPECT_LT(small.indices.size(), fine.indices.size());
    EXPECT_EQ(renderer.smallMesh->submeshes().size(), renderer.mesh->submeshes().size());
    EXPECT_EQ(renderer.smallMesh->submeshes()[1].coats, 0);
    EXPECT_EQ(renderer.smallMesh->boneBounds().size(), 2u);
    EXPECT_EQ(small.vertices.front().color, fine.vertices.front().color);
    EXPECT_EQ(small.vertices.front().color, (Rgba8{255, 0, 0, 255}));

    Camera& camera = Object::Create("camera").Add<Camera>();
    // At rest the doll's box is 2.45 x 2 x 2: a ball round it spans 3100 pixels of a 960-pixel-high screen divided by
    // its distance. The small cut comes in below 87 and goes at 100.
    const auto drawnAt = [&](float distance, IVec2 window = {540, 960}) {
        Screen::SetWindowSize(window);
        camera.object().SetPosition({0, 0, -distance});
        DrawList list(camera);
        renderer.Draw(list);
        std::set<const Mesh*> drawn;
        for (const DrawList::MeshItem& item : list.meshes())
            drawn.insert(item.mesh);
        // Drawing nothing, or both cuts at once, gives null, which matches neither.
        return drawn.size() == 1 ? *drawn.begin() : nullptr;
    };
    const Mesh* fineCut = renderer.mesh.get();
    const Mesh* smallCut = renderer.smallMesh.get();
    // The order matters, because between 87 and 100 pixels the renderer stays with the cut it drew
    // last. At a distance of 33 the doll spans 3100 / 33 = 94 pixels: coming from 10 that is still
    // the fine cut, coming from 40, at 78, the small one. At 29 it spans 107 and the fine cut is
    // back.
    const std::pair<float, const Mesh*> approach[] = {
        {10, fineCut}, {33, fineCut}, {40, smallCut}, {33, smallCut}, {29, fineCut}};
    for (const auto& [distance, cut] : approach)
        EXPECT_EQ(drawnAt(distance), cut) << distance;
    // Twice the screen height doubles the span: 155 pixels at 40, and 78 again at 80.
    EXPECT_EQ(drawnAt(40, {1080, 1920}), fineCut);
    EXPECT_EQ(drawnAt(80, {1080, 1920}), smallCut);
    EXPECT_EQ(drawnAt(20), fineCut);
    doll.SetLocalScale(Vec3(0.5f));
    EXPECT_EQ(drawnAt(20), smallCut);
    // Neither a squash that keeps the volume nor a hand flung far out, which makes the box round the pose ten times as
    // big, changes the doll's size.
    doll.SetLocalScale(Vec3(0.65f, 0.65f, 0.125f / (0.65f * 0.65f)));
    // The scales just set multiply to 0.125, as 0.5 on each axis would, so the span stays at 78.
    // Going by the largest, 0.65, would give about 101 pixels and bring the fine cut back.
    doll.FindChild("hand")->SetLocalPosition({30, 0, 0});
    EXPECT_EQ(drawnAt(20), smallCut);

    int index = 0;
    for (const auto& [copy, complaint] : {std::pair{R"({"detailScale": 0.5})", "belowPixels"},
                                          {R"({"belowPixels": 10, "detailScale": 0})", "detailScale"},
                                          {R"({"belowPixels": 10, "detailScale": 0.5, "size": 1})", "size"}}) {
        const std::string name = fmt::format("broken{}", index++);
        Write(name, fmt::format(R"({{"smallCopy": {}, "parts": [{{"shape": "box", "size": 1}}]}})", copy));
        EXPECT_FALSE(Resources::Load<Model>("test/" + name)) << copy;
        EXPECT_EQ(log.TakeErrors(complaint), 1) << copy;
    }
}

TEST_F(ModelTest, DeclaredMaterialsComeFirstAndARenderersOwnCopyIsPrivate)
{
    Object& first = Place(R"({"materials": [{"name": "body"}, {"name": "dirt", "over": "body", "cutoff": 1}], "parts": [
        {"shape": "plane", "size": 1}, {"shape": "box", "size": 1, "round": 0, "material": "body"}]})");
    auto& mine = first.Require<MeshRenderer>();
    auto& other = PlaceModel(stage, "test/subject").Require<MeshRenderer>();
    // The box has 12 triangles and so 36 indices, drawn once as body and once more as dirt over
    // it. The plane, though first in the parts, names no material and comes last with its 6.
    EXPECT_THAT(mine.mesh->submeshes(),
                testing::ElementsAre(testing::Field(&Submesh::count, 36), testing::Field(&Submesh::count, 36),
                                     testing::Field(&Submesh::count, 6)));

    // The first call makes this renderer a copy of the shared material and later calls return it,
    // so the other placement keeps its cutoff of 1.
    mine.material(1).SetFloat("_Cutoff", 0.7f);
    EXPECT_EQ(&mine.material(1), &mine.material(1));
    EXPECT_EQ(mine.material(1).cutoff, 0.7f);
    EXPECT_EQ(other.sharedMaterials[1]->cutoff, 1);

    // Once the shared material is set anew, the next call to material has to make a fresh copy, or
    // black would reach the other placement.
    mine.sharedMaterials[1] = other.sharedMaterials[1];
    mine.material(1).SetColor("_Color", kBlack);
    EXPECT_EQ(other.sharedMaterials[1]->color, kWhite);
}

TEST_F(ModelTest, AMistakeNamesTheFileAndTheField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "blob"})", "shape"},
        {R"({"shape": "sphere"})", "radius"},
        {R"({"shape": "box", "size": [1, 0, 1]})", "size"},
        {R"({"colour": "sky"})", "colour"},
        {R"({"color": "plaid"})", "color"},
        {R"({"material": "velvet"})", "material"},
        {R"({"scale": 0})", "scale"},
        {R"({"shape": "plane", "size": 1, "texture": "nowhere"})", "texture"},
        {R"({"shape": "tube", "radius": 1, "points": [[0, 0, 0], [0, 0, 0]]})", "points"},
        {R"({"shape": "extrusion", "depth": 1, "points": [[0, 0], [1, 1], [2, 2]]})", "points"},
        {R"({"shape": "lathe"})", "points"},
        {R"({"shape": "box", "size": 1, "bend": {"to": "nobody", "over": 1}})", "bend.to"},
        {R"({"repeat": {"count": 0}})", "count"},
        {R"({"model": "test/missing"})", "model"},
        {R"({"model": "test/SELF"})", "circle"},
        {R"({"name": "bead", "shape": "plane", "size": 1, "repeat": {"count": 65}})", "the most is 64"},
    };
    int index = 0;
    for (const auto& [part, complaint] : cases) {
        const std::string name = fmt::format("broken{}", index++);
        // SELF becomes the file's own name, which makes that model contain itself. Each case has a
        // file name of its own, so no earlier result can answer for it.
        Write(name, fmt::format(R"({{"parts": [{}]}})", ReplaceAll(part, "SELF", name)));
        std::string logged;
        const LogSink sink([&](LogLevel, std::string_view line) { logged += line; });
        EXPECT_FALSE(Resources::Load<Model>("test/" + name)) << part;
        EXPECT_THAT(logged, AllOf(HasSubstr(name + ".model.json"), HasSubstr(complaint)));
        EXPECT_EQ(log.TakeErrors(complaint), 1);
    }
}

TEST_F(ModelTest, SceneryIsWeldedByChunkWithoutHiddenParts)
{
    Write("tree",
          R"({"parts": [{"shape": "shadow", "size": 1}, {"name": "crown", "shape": "box", "size": 2, "round": 0},
        {"name": "nest", "hidden": true, "parts": [{"name": "egg", "shape": "box", "size": 9}]}]})");
    // The trees at x = -5 and 5 share a chunk of 40, while the one at z = 100 falls into another.
    StaticScenery scenery(40);
    scenery.Add("test/tree", {.position = {-5, 0, 0}});
    scenery.Add("test/tree", {.position = {5, 0, 0}, .scale = Vec3(2)});
    scenery.AddParts(Json::Parse(R"([{"model": "test/tree", "position": [0, 0, 100]}])", "level"));

    const auto chunks = scenery.Build(stage, "scenery").GetAllInChildren<MeshRenderer>();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0]->sharedMaterials.size(), 2u);
    EXPECT_FALSE(chunks[0]->mesh->skinned());
    // The smaller crown reaches from -6 to -4 and the one of double scale from 3 to 7. The hidden
    // egg of size 9 would push the edge out to -9.5.
    EXPECT_THAT(chunks[0]->bounds().min, IsAt(-6, -2, -2));
    EXPECT_THAT(chunks[0]->bounds().max, IsAt(7, 2, 2));
    EXPECT_THAT(chunks[1]->bounds().center(), IsAt(0, 0, 100));
}

}
}
