/*
 * Renders small scenes off screen and checks the pixels that come out, along with draw call and
 * triangle counts where sharing or keeping of work matters. Place writes a model file from a
 * snippet of JSON and sets an instance of it under the stage. At projects a world point through
 * the camera and passes it to OnScreen, which draws a new frame and picks one pixel for Shows to
 * compare. Since a reading draws its own frame, a change to the scene shows in the next reading,
 * and the renderer's stats afterwards describe that frame.
 */
#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/gui/sprite.h"
#include "engine/gui/sprite_renderer.h"
#include "engine/platform/display.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/motion_blur.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <functional>

namespace bonko {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// The worst of the red, green and blue differences counts, and up to 3 steps of 255 pass as
// rounding. Alpha is not compared.
MATCHER_P(Shows, color, "")
{
    const Rgba8 wanted = ToRgba8(color);
    *result_listener << fmt::format("wanted {} {} {}", wanted.r, wanted.g, wanted.b);
    // The channels are promoted to int before the subtraction, so a pixel darker than wanted gives
    // a negative number for abs instead of wrapping round.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

/// Rectangles over the screen.
struct Overlay : Drawable {
    void Add(const Rect& area, BatchVertex look)
    {
        // Writes into the caller's look, which was taken by value, and returns a copy of it, so
        // the four corners share colours and mode while position and uv are set afresh. The v
        // coordinate runs against y: the first row of a texture lands at the top of the rectangle.
        const auto corner = [&](float x, float y) {
            look.position = {Lerp(area.min.x, area.max.x, x), Lerp(area.min.y, area.max.y, y), 0};
            look.uv = {x, 1 - y};
            return look;
        };
        batch.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
    void DrawOverlay(OverlayList& list) override { list.Add(batch, order); }

    // Tests set its texture and clip directly. Both belong to the batch as a whole, so rectangles
    // that need different ones need different overlays.
    TriangleBatch batch;
    int order = 0;
};

/// Looks along +z at a blue sky, and sees from -5 to 5 upwards.
class RendererTest : public EngineTest {
protected:
    RendererTest()
    {
        // At 480 pixels for the 10 units of height, one world unit is 48 pixels. The 270 pixels
        // across then show x from about -2.81 to 2.81, which is why the points read below stay
        // within that.
        Screen::SetWindowSize({270, 480});
        camera.object().SetPosition({0, 0, -10});
        camera.orthographic = true;
        air.sky = {kBlue, kBlue, kBlue};
        air.outlineWidth = 16;
    }

    // Parts and materials are the insides of two JSON arrays, without the brackets. The position
    // goes to the placed object, not into the model.
    MeshRenderer& Place(std::string_view parts, Vec3 position = Vec3(0), std::string_view materials = "")
    {
        // Only the parts go into the name. Equal parts therefore mean the same file and can share
        // one mesh, but two models with equal parts and different materials would overwrite each
        // other's file.
        const std::string path = fmt::format("test/{}", std::hash<std::string_view>()(parts));
        WriteAsset(path + ".model.json", fmt::format(R"({{"materials": [{}], "parts": [{}]}})", materials, parts));
        return PlaceModel(stage, path, {.position = position}).Require<MeshRenderer>();
    }

    // Takes a point in screen units, counted from the bottom left, which must lie inside the
    // viewport.
    Rgba8 OnScreen(Vec2 point)
    {
        const Bitmap picture = renderer.Screenshot();
        const IVec2 pixel(point * Screen::pixelsPerUnit());
        // The rows of a bitmap run from the top down, so y is turned over: pixel row 0 from the
        // bottom is row 479 of a picture 480 high.
        return picture.at(pixel.x, picture.height - 1 - pixel.y);
    }
    Rgba8 At(float x, float y, float z = 0) { return OnScreen(Vec2(camera.WorldToScreenPoint({x, y, z}))); }

    Display display{{.offscreen = true}};
    // Declared after the display it is built on, because members are constructed in the order of
    // their declaration.
    Renderer renderer{display};
    Object& stage = Object::Create("stage");
    Camera& camera = stage.AddChild("camera").Add<Camera>();
    Environment& air = Environment::Current();
};

TEST_F(RendererTest, ABallHasTwoTonesAndAnOutlineEvenWhenMirrored)
{
    MeshRenderer& ball = Place(R"({"shape": "sphere", "radius": 2})", {0, 2, 0});
    // A scale of -1 turns the winding of the triangles round. Without allowing for that, the wrong
    // faces would be culled, and the outline could cover the ball. The expected colours stay put,
    // since a sphere mirrored in x looks the same and the light is not mirrored.
    for (const float scale : {1.0f, -1.0f}) {
        ball.object().SetLocalScale({scale, 1, 1});
        EXPECT_THAT(At(-1, 3), Shows(kWhite));
        EXPECT_THAT(At(1.2f, 0.8f), Shows(air.shade));
        // The rim is at x = 2, so this reads 0.04 units, about two pixels, outside it, within the
        // line. The next point, 0.2 outside, is already past it.
        EXPECT_THAT(At(2.04f, 2), Shows(kInk));
        EXPECT_THAT(At(2.2f, 2), Shows(kBlue));
        EXPECT_THAT(At(0, -2), Shows(kBlue));
    }
}

TEST_F(RendererTest, OutlinesAreEquallyWideAtAnyScaleAndShowAgainstTheFloor)
{
    camera.orthographic = false;
    camera.object().SetPosition({0, 2, -8});
    camera.object().LookAt({0, 0, 0});
    Place(R"({"shape": "plane", "size": 40, "flat": true})");
    // Alone, and as one bone of a skinned mesh, which is drawn posed.
    Object& rigid = Place(R"({"shape": "box", "size": 1, "center": [0, 0.5, 0]})").object();
    // The box stands on its bone's origin, so scaling keeps its base on the floor. The peg, 30
    // units to the side, is far from the middle column, the only one counted below.
    Object& doll = Place(R"({"name": "crate", "shape": "box", "size": 1, "center": [0, 0.5, 0]},
                            {"name": "peg", "shape": "box", "size": 0.1, "position": [30, 0, 0]})")
                       .object();
    // One of the two is shown at a time, as they stand in the same place. It is the whole doll
    // that is switched, while the scale goes to its crate bone alone.
    for (Object* crate : {&rigid, &doll.Descendant("crate")}) {
        (crate == &rigid ? doll : rigid).SetActive(false);
        (crate == &rigid ? rigid : doll).SetActive(true);
        for (const float scale : {0.7f, 2.0f}) {
            crate->SetLocalScale(scale);
            const Bitmap picture = renderer.Screenshot();
            int inkRows = 0;
            // Ink is told by being dark in both green and blue. Testing green alone would also
            // count the sky, whose green is 0 but whose blue is 255.
            for (int y = 0; y < picture.height; ++y)
                inkRows += picture.at(picture.width / 2, y).g < 150 && picture.at(picture.width / 2, y).b < 200;
            // Four rows above and four below; the line on the floor creeps a little way up the crate.
            EXPECT_THAT(inkRows, testing::AllOf(testing::Ge(8), testing::Le(10))) << crate->name << " " << scale;
        }
    }
}

/// How many pixels differ between two pictures by more than rounding.
int PixelsApart(const Bitmap& one, const Bitmap& other)
{
    // Both pictures must have the same size, since the pixels are paired by index. Alpha is left
    // out, and a pixel counts once however many of its channels differ.
    int apart = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Rgba8 a = one.pixels[i], b = other.pixels[i];
        apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
    }
    return apart;
}

TEST_F(RendererTest, ASkinnedMeshIsDrawnAsItsShapesWouldBeInThePlacesOfTheirBones)
{
    camera.orthographic = false;
    camera.object().SetPosition({0, 1.5f, -6});
    camera.object().LookAt({0, 0.3f, 0});
    Place(R"({"shape": "plane", "size": 40, "flat": true})");
    // A plate thin enough to hold its outline in, and a block sunk in the floor, whose outline is lifted out of it.
    const std::string shapes = R"({"shape": "box", "size": [0.12, 0.2, 1], "center": [0, 0.1, 0]},
        {"shape": "box", "size": 1, "outlineLift": 0.3, "position": [-1.2, 0, 0], "center": [0, 0.1, 0]})";
    // A peg of the doll's own stands still beside them, and a rigid one in its place stands in for it.
    const std::string peg = R"("shape": "box", "size": 0.3, "center": [0, 0.15, 0])";
    // Unnamed parts make a rigid mesh here, while the doll's named ones become bones. Its bone
    // called crates holds the same two shapes, so one local transform given to the bone and to the
    // rigid object must put them in the same place.
    MeshRenderer& rigid = Place(shapes);
    Object& rigidPeg = Place(fmt::format("{{{}}}", peg), {2, 0, 0.5f}).object();
    MeshRenderer& doll = Place(fmt::format(
        R"({{"name": "crates", "parts": [{}]}}, {{"name": "peg", {}, "position": [2, 0, 0.5]}})", shapes, peg));
    // If both were drawn the same way, the comparison below would hold without testing anything.
    ASSERT_TRUE(doll.mesh->skinned());
    ASSERT_FALSE(rigid.mesh->skinned());
    Object& bone = doll.object().Descendant("crates");
    // The scale differs per axis, so an outline or normal carried along like a plain position
    // would come out wrong on the skinned side or the rigid one.
    const auto placeBoth = [&](Vec3 position, Vec3 degrees) {
        for (Object* placed : {&rigid.object(), &bone}) {
            placed->SetLocalPosition(position);
            placed->SetLocalEulerAngles(degrees);
            placed->SetLocalScale({1.6f, 0.5f, 1.2f});
        }
    };

    // The doll's frames follow each other, as when it moves.
    placeBoth({0.6f, -0.05f, 0.5f}, {0, 35, 10});
    // From here on only one of the pair is active in a frame. The rigid peg goes along with the
    // rigid mesh, as the doll brings its own.
    rigid.object().SetActive(false);
    rigidPeg.SetActive(false);
    const Bitmap first = renderer.Screenshot();
    placeBoth({0.3f, -0.05f, 0.2f}, {5, -20, 0});
    const Bitmap moved = renderer.Screenshot();
    doll.object().SetActive(false);
    rigid.object().SetActive(true);
    rigidPeg.SetActive(true);
    const Bitmap alone = renderer.Screenshot();
    // The rigid pictures are taken in the opposite order, so each is compared by its placement and
    // not by its turn.
    placeBoth({0.6f, -0.05f, 0.5f}, {0, 35, 10});
    const Bitmap firstAlone = renderer.Screenshot();

    EXPECT_LE(PixelsApart(first, firstAlone), 4);
    EXPECT_LE(PixelsApart(moved, alone), 4);
    // Guards the two checks above: had placeBoth moved nothing visible, they would pass for any
    // pose.
    EXPECT_GT(PixelsApart(first, alone), 100);
}

TEST_F(RendererTest, AHighlightSurroundsOnlyTheWholeMesh)
{
    // The small sphere lies 3 units nearer to the camera and wholly within the large one's
    // silhouette, so its rim is an edge inside the picture of the mesh.
    MeshRenderer& snowman = Place(R"({"shape": "sphere", "radius": 2, "flat": true},
                                     {"shape": "sphere", "radius": 1, "position": [0, 0, -3], "flat": true})");
    const auto highlight = std::make_shared<Material>(Shader::Outline);
    highlight->outline = 4;
    highlight->outlineColor = kGreen;
    // Added after the materials the model came with, so it is drawn besides them and not in place
    // of one.
    snowman.sharedMaterials.push_back(highlight);
    EXPECT_THAT(At(2.04f, 0), Shows(kInk));
    // At 0.2 units outside the large sphere the ink has ended and only the four times wider
    // highlight reaches. The point at x = 1.2 is as far outside the small sphere, where a
    // highlight laid round each part would show green.
    EXPECT_THAT(At(2.2f, 0), Shows(kGreen));
    EXPECT_THAT(At(1.2f, 0), Shows(kWhite));
}

TEST_F(RendererTest, LightsAmbientAndFogColourASurface)
{
    Place(R"({"shape": "box", "size": [5, 9, 1]})");
    air.shade = {0.4f, 0.4f, 0.4f};
    Light& sun = stage.AddChild("sun").Add<Light>();
    sun.intensity = 0.5f;
    // The light fills in what the shade leaves: 0.4 + 0.5 * (1 - 0.4) = 0.7.
    EXPECT_THAT(At(0, 0), Shows(kWhite * 0.7f));

    sun.SetEnabled(false);
    air.ambientIntensity = 0.5f;
    Light& spot = stage.AddChild("spot", {0, 0, -4}).Add<Light>();
    spot.kind = Light::Kind::Spot;
    spot.color = kRed;
    spot.spotAngle = 50;
    // With the sun off and the ambient light halved, the shade gives 0.4 * 0.5 = 0.2 in all
    // channels. The red spot then raises red alone to its full 1.
    EXPECT_THAT(At(0, 0), Shows(Color{1, 0.2f, 0.2f}));
    // The box's face is at z = -0.5, 3.5 in front of the spot. A cone 50 degrees across reaches
    // 3.5 * tan(25°), about 1.6 units, from its axis there, so y = 3 gets the ambient light only.
    EXPECT_THAT(At(0, 3), Shows(kWhite * 0.2f));

    air.fog = true;
    air.fogStart = 8.5f;
    air.fogEnd = 10.5f;
    // The face is 9.5 from the camera, halfway from 8.5 to 10.5. Half of 0.2 grey and half of the
    // blue sky make 0.1, 0.1, 0.6.
    EXPECT_THAT(At(0, 3), Shows(Color{0.1f, 0.1f, 0.6f}));
}

TEST_F(RendererTest, ASecondCoatIsCutAwayByItsCutoff)
{
    // Only the body has the material that the dirt lies over. The hat names none, so it must stay
    // white whatever the second coat does.
    MeshRenderer& doll = Place(R"({"name": "body", "shape": "box", "size": 4, "material": "body", "flat": true},
                                  {"name": "hat", "shape": "box", "size": 1, "position": [0, 4, 0], "flat": true})",
                               Vec3(0), R"({"name": "body"}, {"name": "dirt", "over": "body"})");
    doll.material(0).SetColor("_Color", kRed);
    doll.material(1).texture = std::make_shared<Texture>(Bitmap(1, 1, ToRgba8(kGreen.WithAlpha(0.8f))));
    // The texture's alpha of 0.8 is above 0.7, so the coat shows, and in full green, not mixed at
    // 0.8. With the cutoff at 0.9 the same alpha falls below it and the red comes through.
    doll.material(1).SetFloat("_Cutoff", 0.7f);
    EXPECT_THAT(At(0, 0), Shows(kGreen));
    // Belongs to the frame that the reading above has just drawn, with the dirt showing.
    const int trianglesWithDirt = renderer.stats().triangles;
    doll.material(1).SetFloat("_Cutoff", 0.9f);
    EXPECT_THAT(At(0, 0), Shows(kRed));
    EXPECT_THAT(At(0, 4), Shows(kWhite));
    // Laid on in the same pass, the second coat costs no triangles of its own.
    doll.material(1).SetFloat("_Cutoff", 1);
    EXPECT_THAT(At(0, 0), Shows(kRed));
    EXPECT_EQ(renderer.stats().triangles, trianglesWithDirt);

    // A flash of the first coat leaves the second as it is.
    doll.material(0).flash = kBlue;
    EXPECT_THAT(At(0, 0), Shows(kBlue));
    doll.material(1).SetFloat("_Cutoff", 0.7f);
    EXPECT_THAT(At(0, 0), Shows(kGreen));
    doll.material(0).flash.a = 0;

    Object& hat = doll.object().Descendant("hat");
    // The hat is a bone of the same mesh as the body. Moved to x = 2 it covers 1.5 to 2.5, so the
    // point read is sky unless the bone's new place is taken up. Switching the bone off must hide
    // its part alone.
    hat.Translate({2, 0, 0});
    EXPECT_THAT(At(2, 4), Shows(kWhite));
    hat.SetActive(false);
    EXPECT_THAT(At(2, 4), Shows(kBlue));
}

TEST_F(RendererTest, SecondCoatsKeepTheirCopiesOrderAndOutlines)
{
    // Each model file is named after its parts, so the boxes differ a little where it does not show.
    const auto box = [](int model) {
        return fmt::format(R"({{"shape": "box", "size": 1, "center": [0, 0, {}], "material": "body", "flat": true}})",
                           model * 0.01f);
    };
    // The parameter hides the fixture's renderer of the same name: here it is the placed mesh
    // whose coat is changed. The one-pixel texture has an alpha of 1, so with a cutoff of 0.5 the
    // coat covers everything beneath it.
    const auto cutOut = [](MeshRenderer& renderer, int coat, Color color) {
        renderer.material(coat).texture = std::make_shared<Texture>(Bitmap(1, 1, ToRgba8(color)));
        renderer.material(coat).cutoff = 0.5f;
    };
    // Copies of one rigid mesh, only one of them dirty.
    MeshRenderer& dirty = Place(box(0), {-1.5f, 3, 0}, R"({"name": "body"}, {"name": "dirt", "over": "body"})");
    MeshRenderer& clean = Place(box(0), {-1.5f, 1, 0}, R"({"name": "body"}, {"name": "dirt", "over": "body"})");
    // The two must share a mesh for this to be a test of copies: the cutoff and texture of one
    // must not reach the other when they are drawn together.
    ASSERT_EQ(dirty.mesh, clean.mesh);
    cutOut(dirty, 1, kGreen);
    clean.material(1).cutoff = 1;
    // Two coats, the first of which cannot be laid on in the first's pass: the last still ends on top.
    MeshRenderer& painted =
        Place(box(1), {1.5f, 3, 0},
              R"({"name": "body"}, {"name": "paint", "over": "body"}, {"name": "dirt", "over": "body"})");
    // A shader other than the first coat's keeps this one out of the first's pass, while the last
    // coat has no such hindrance. Were the last laid on early, this green one would cover its red.
    painted.material(1).shader = Shader::Unlit;
    cutOut(painted, 1, kGreen);
    cutOut(painted, 2, kRed);
    // A coat with an outline of its own over one without.
    MeshRenderer& inked = Place(box(2), {0, -2, 0}, R"({"name": "body"}, {"name": "dirt", "over": "body"})");
    // The line must come from the coat's own setting. The box ends at x = 0.5, so the reading at
    // 0.54 finds ink only if the coat is outlined by itself.
    inked.material(0).outline = 0;
    cutOut(inked, 1, kGreen);
    inked.material(1).outline = 1;

    EXPECT_THAT(At(-1.5f, 3), Shows(kGreen));
    EXPECT_THAT(At(-1.5f, 1), Shows(kWhite));
    EXPECT_THAT(At(1.5f, 3), Shows(kRed));
    EXPECT_THAT(At(0, -2), Shows(kGreen));
    EXPECT_THAT(At(0.54f, -2), Shows(kInk));
}

TEST_F(RendererTest, BlendedThingsAreDrawnFromFarToNear)
{
    // The turn about x makes the plane, which faces up, face the camera.
    constexpr auto kPane =
        R"({{"shape": "plane", "size": 2, "rotation": [-90, 0, 0], "flat": true, "material": "{}", "color": "{}"}})";
    // The nearer pane is placed first, so drawing in the order of placement would give the wrong
    // mix.
    Place(fmt::format(kPane, "glass", "#FF000080"), {0, 0, -1});
    Place(fmt::format(kPane, "glass", "#00FF0080"), {0, 0, 1});
    Place(fmt::format(kPane, "glow", "#FF0000"), {0, 3, 0});
    // An alpha of 0x80 is about a half. Green over the blue sky gives 0, 0.5, 0.5, and red over
    // that gives 0.5, 0.25, 0.25. The other way round it would be 0.25, 0.5, 0.25.
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.25f, 0.25f}));
    // The glow is added to what lies behind it: red plus blue, with nothing taken from the sky.
    EXPECT_THAT(At(0, 3), Shows(Color{1, 0, 1}));
}

TEST_F(RendererTest, CopiesShareDrawCallsAndUnseenThingsTakeNone)
{
    constexpr auto kCoin = R"({"shape": "box", "size": 0.3, "round": 0, "flat": true})";
    // The empty scene has costs of its own, so its counts are taken first and the checks below
    // look at what the coins add.
    renderer.Draw();
    const DrawStats sky = renderer.stats();
    // Seven columns from x = -2 to 2.2 and ten rows from y = 0 to 4.5, all within the view.
    for (int i = 0; i < 70; ++i)
        Place(kCoin, {i % 7 * 0.7f - 2, i / 7 * 0.5f, 0}).object().Add<BlobShadow>();
    // These three must cost nothing: one is beyond the right edge at 2.81, one is behind the
    // camera at z = -10, and the last stands in view but on a layer the camera leaves out.
    Place(kCoin, {9, 0, 0});
    Place(kCoin, {0, 0, -20});
    Place(kCoin, {0, -3, 0}).object().layer = 4;
    camera.cullingMask = ~(1u << 4);

    EXPECT_THAT(At(-2, 0.5f), Shows(kWhite));
    // This is the last coin, number 69, in column 6 and row 9. It shows that the copies past the
    // first group are drawn too.
    EXPECT_THAT(At(2.2f, 4.5f), Shows(kWhite));
    EXPECT_THAT(At(0, -3), Shows(kBlue));
    // Two groups of copies, their outlines, and all the shadows.
    EXPECT_EQ(renderer.stats().drawCalls, sky.drawCalls + 5);

    for (const Ref<BlobShadow>& shadow : stage.GetAllInChildren<BlobShadow>())
        shadow->SetEnabled(false);
    renderer.Draw();
    // A sharp box has 12 triangles and its outline draws them once more, which makes 1680 for the
    // 70 coins. The three unseen ones would show up here as a surplus.
    EXPECT_EQ(renderer.stats().triangles, sky.triangles + 70 * 12 * 2);
}

/// A floor of fine tiles, 20 across: as much scenery as pays for keeping its picture.
MeshRenderer& PlaceTiledFloor(Object& stage, int tiles)
{
    // Built by hand, without a model file. It has (tiles + 1) squared corners from -10 to 10 in x
    // and z, and 2 * tiles * tiles triangles, a number the caller counts with.
    MeshRenderer& floor = stage.AddChild("floor").Add<MeshRenderer>();
    floor.mesh = std::make_shared<Mesh>();
    floor.sharedMaterials = {std::make_shared<Material>()};
    std::vector<Vec3> corners;
    std::vector<int> triangles;
    for (int z = 0; z <= tiles; ++z)
        for (int x = 0; x <= tiles; ++x)
            corners.push_back(Vec3(x, 0, z) * (20.0f / float(tiles)) - Vec3(10, 0, 10));
    for (int z = 0; z < tiles; ++z)
        for (int x = 0; x < tiles; ++x) {
            // Corners are stored row by row, so the one at the next z is tiles + 1 further on.
            // Going to the next z before the next x winds both triangles of a tile to face up.
            const int at = z * (tiles + 1) + x;
            triangles.insert(triangles.end(), {at, at + tiles + 1, at + 1, at + 1, at + tiles + 1, at + tiles + 2});
        }
    floor.mesh->SetPositions(corners);
    floor.mesh->SetTriangles(triangles);
    return floor;
}

TEST_F(RendererTest, WhatStandsStillIsLaidInAsAFreshDrawWouldShowIt)
{
    camera.orthographic = false;
    camera.object().SetPosition({0, 3, -8});
    camera.object().LookAt({0, 0, 0});
    constexpr int kTiles = 64;
    MeshRenderer& floor = PlaceTiledFloor(stage, kTiles);
    // A box standing on the floor with its shadow, where a depth laid in roughly would hide both.
    MeshRenderer& toy = Place(R"({"shape": "box", "size": 1, "center": [0, 0.3, 0]})", {0.5f, 0, 0});
    toy.object().AddChild("shadow").Add<BlobShadow>().opacity = 1;
    Object& lamp = stage.AddChild("lamp", {0, 3, 0});
    lamp.LookAt({0, 0, 0});

    // The changes are not undone: the fog, the spot light and the smaller window stay for the
    // cases after them, so the order matters. Only the shake is replaced by the second case that
    // sets it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"as it is", [] {}},
        {"shaken to the edge",
         [&] {
             camera.shake = {0.045f, -0.05f};
         }},
        {"shaken past the most",
         [&] {
             camera.shake = {-0.06f, 0.06f};
         }},
        {"in fog",
         [&] {
             air.fog = true;
             air.fogStart = 2;
             air.fogEnd = 15;
         }},
        {"under a spot light",
         [&] {
             Light& spot = lamp.Add<Light>();
             spot.kind = Light::Kind::Spot;
             spot.color = kGreen;
         }},
        {"in a smaller window",
         [] {
             Screen::SetWindowSize({300, 400});
         }},
        {"with a second camera", [&] { stage.AddChild("second").Add<Camera>().depth = 5; }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        change();
        // Turning this off has the floor drawn in full, which gives the picture and the triangle
        // count to measure against.
        floor.still = false;
        const Bitmap fresh = renderer.Screenshot();
        const int drawnTriangles = renderer.stats().triangles;
        // Seen alike twice, then kept, then laid in: one pass over the screen in place of the floor.
        floor.still = true;
        renderer.Draw();
        renderer.Draw();
        const Bitmap kept = renderer.Screenshot();
        // With 64 tiles a side, 8192 floor triangles drop out and a single one that lays in the
        // kept picture takes their place. The box and its shadow are still drawn each time.
        EXPECT_EQ(renderer.stats().triangles, drawnTriangles - 2 * kTiles * kTiles + 1);
        EXPECT_EQ(PixelsApart(kept, fresh), 0);
    }

    // Whatever changes in what the picture shows, it gives way at once.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the camera moved",
         [&] {
             camera.object().Translate({0.5f, 0, 0});
         }},
        {"the light turned",
         [&] {
             lamp.LookAt({2, 0, 1});
         }},
        {"the floor recoloured", [&] { floor.material().color = kRed; }},
        {"the floor reshaped",
         [&] {
             // Leaves one corner triangle of the 8192, so a picture of the old floor laid in by
             // mistake would differ over most of the floor.
             floor.mesh->SetTriangles(std::vector{0, kTiles + 1, 1});
         }},
    };
    // These changes add up as well. Each is made after a frame with the floor still, and the very
    // next picture has to match one drawn with the floor not still.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        renderer.Draw();
        change();
        const Bitmap shown = renderer.Screenshot();
        floor.still = false;
        EXPECT_EQ(PixelsApart(shown, renderer.Screenshot()), 0);
        floor.still = true;
    }
}

TEST_F(RendererTest, AFewStillTrianglesAreDrawnEachTimeRatherThanKept)
{
    MeshRenderer& box = Place(R"({"shape": "box", "size": 1.5})");
    renderer.Draw();
    const int drawnTriangles = renderer.stats().triangles;
    box.still = true;
    // A large floor is laid in from the third frame on, so three frames are enough for a small box
    // to show that it is not.
    for (int frame = 0; frame < 3; ++frame)
        renderer.Draw();
    EXPECT_EQ(renderer.stats().triangles, drawnTriangles);
}

TEST_F(RendererTest, AChangedMeshOrTextureIsUploadedAgain)
{
    auto& fan = stage.Add<MeshRenderer>();
    fan.mesh = std::make_shared<Mesh>();
    fan.sharedMaterials = {std::make_shared<Material>(Shader::Unlit)};
    // A triangle standing on its tip, 4 high. Shrunk to a height of 2, it no longer reaches y = 3
    // but still covers y = 1, so the old vertices and the new ones give different readings.
    fan.mesh->SetPositions(std::vector<Vec3>{{0, 0, 0}, {-2, 4, 0}, {2, 4, 0}});
    fan.mesh->SetTriangles(std::vector{0, 1, 2});
    EXPECT_THAT(At(0, 3), Shows(kWhite));
    fan.mesh->SetPositions(std::vector<Vec3>{{0, 0, 0}, {-1, 2, 0}, {1, 2, 0}});
    EXPECT_THAT(At(0, 3), Shows(kBlue));
    EXPECT_THAT(At(0, 1), Shows(kWhite));

    auto& picture = stage.Add<Overlay>();
    picture.Add({{0, 0}, {400, 400}}, {});
    picture.batch.texture = std::make_shared<Texture>(Bitmap(4, 4, ToRgba8(kRed)));
    EXPECT_THAT(OnScreen({20, 380}), Shows(kRed));
    // The patch starts one column left of the texture, so only its second pixel lands, in the top
    // left corner. Both patches are made before the next frame and neither may be lost.
    picture.batch.texture->Update(Bitmap(2, 1, ToRgba8(kGreen)), -1, 0);
    picture.batch.texture->Update(Bitmap(1, 1, ToRgba8(kWhite)), 3, 3);
    // Four pixels over 400 units make 100 units a pixel. The points are in the top left, bottom
    // right and bottom left ones, and the last, which was not patched, keeps its red.
    EXPECT_THAT(OnScreen({20, 380}), Shows(kGreen));
    EXPECT_THAT(OnScreen({380, 20}), Shows(kWhite));
    EXPECT_THAT(OnScreen({20, 20}), Shows(kRed));
}

TEST_F(RendererTest, AClearTextureShowsWhatIsDrawnIntoItBeforeAndAfterItsUpload)
{
    auto& picture = stage.Add<Overlay>();
    picture.Add({{0, 0}, {400, 400}}, {});
    // Made from a size alone, the texture starts out clear, so the sky shows through where nothing
    // has been drawn. The first patch comes before any frame has used the texture, the second
    // after.
    picture.batch.texture = std::make_shared<Texture>(IVec2(4));
    picture.batch.texture->Update(Bitmap(2, 1, ToRgba8(kGreen)), -1, 0);
    EXPECT_THAT(OnScreen({20, 380}), Shows(kGreen));
    EXPECT_THAT(OnScreen({380, 20}), Shows(kBlue));
    picture.batch.texture->Update(Bitmap(1, 1, ToRgba8(kRed)), 3, 3);
    EXPECT_THAT(OnScreen({380, 20}), Shows(kRed));
    EXPECT_THAT(OnScreen({20, 380}), Shows(kGreen));
}

TEST_F(RendererTest, APictureWithMipmapsDrawnSmallShowsTheMeanOfItsPixelsAlsoOncePatched)
{
    // One red column in four, drawn at a quarter of its size: without the smaller levels each pixel would read
    // between two blue columns.
    Bitmap stripes(64, 64, ToRgba8(kBlue));
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; x += 4)
            stripes.at(x, y) = ToRgba8(kRed);
    }
    auto& picture = stage.Add<Overlay>();
    // Sixteen pixels on screen, turned into the units that overlays are measured in, for a picture
    // 64 pixels wide.
    const float side = 16 / Screen::pixelsPerUnit();
    picture.Add({{0, 0}, {side, side}}, {});
    picture.batch.texture = std::make_shared<Texture>(stripes, TextureOptions{.mipmaps = true});
    EXPECT_THAT(OnScreen(Vec2(side / 2)), Shows(Color{0.25f, 0, 0.75f}));
    picture.batch.texture->Update(Bitmap(64, 64, ToRgba8(kGreen)), 0, 0);
    // Replacing the largest level is not enough at this size: the smaller ones must be made anew,
    // or the old mix of red and blue would still show.
    EXPECT_THAT(OnScreen(Vec2(side / 2)), Shows(kGreen));
}

TEST_F(RendererTest, OverlayModesOrderAndClip)
{
    auto& top = stage.Add<Overlay>();
    // This overlay is added first, so it ends up over the other one only by its order.
    top.order = 1;
    top.Add({{0, 0}, {1080, 100}}, {.color = ToRgba8(kGreen)});
    // Cuts the green strip, 1080 by 100, down to its lower left corner. So (50, 25) is green,
    // while (50, 75) lies in the strip but outside the clip.
    top.batch.clip = Rect{{0, 0}, {100, 50}};

    auto& modes = stage.Add<Overlay>();
    Bitmap field(256, 1);
    // Alpha rises evenly from left to right, so x on a rectangle 1000 wide reads directly as the
    // alpha there: 500 is about a half.
    for (int x = 0; x < field.width; ++x)
        field.at(x, 0) = {255, 255, 255, std::uint8_t(x)};
    modes.batch.texture = std::make_shared<Texture>(field);
    // As a glyph, the alpha is a distance to an edge at one half, so the fill starts at x = 500.
    // An outline of 64 out of 256 reaches a quarter further down, to x = 250: 230 is outside, 270
    // in the outline and 520 in the fill.
    modes.Add({{0, 0}, {1000, 100}},
              {.color = ToRgba8(kRed), .outlineColor = ToRgba8(kWhite), .glyph = 255, .outlineWidth = 64});
    modes.Add({{0, 100}, {1000, 200}}, {.color = ToRgba8(kRed)});
    modes.Add({{0, 200}, {1000, 300}}, {.color = ToRgba8(kRed), .additive = 255});
    modes.Add({{0, 300}, {1000, 400}}, {.color = ToRgba8(kRed), .grey = 255});

    // At x = 500 the red has an alpha of a half. Blended, it takes half of the blue away; added,
    // it leaves the blue whole. Near the right edge the grey rectangle shows red at its weight of
    // 0.3.
    const std::pair<Vec2, Color> cases[] = {
        {{50, 25}, kGreen},         {{50, 75}, kBlue},
        {{230, 25}, kBlue},         {{270, 25}, kWhite},
        {{520, 25}, kRed},          {{500, 150}, {0.5f, 0, 0.5f}},
        {{500, 250}, {0.5f, 0, 1}}, {{998, 350}, {0.3f, 0.3f, 0.3f}},
    };
    for (const auto& [point, color] : cases)
        EXPECT_THAT(OnScreen(point), Shows(color)) << point.x << ", " << point.y;
}

TEST_F(RendererTest, AWorldSpriteStandsUprightBehindSolids)
{
    auto& sign = stage.AddChild("sign").Add<SpriteRenderer>();
    // Only the top left quarter is painted. At a width of 4 the sign is 2 high and reaches from -2
    // to 2 and from -1 to 1, so the red covers x below 0 and y above 0.
    sign.sprite =
        std::make_shared<Sprite>(R"(<svg viewBox="0 0 200 100"><rect width="100" height="50" fill="red"/></svg>)");
    sign.width = 4;
    sign.faceCamera = true;
    // Turned like this the sign would be seen edge-on, so the readings hold only if facing the
    // camera overrides its own rotation.
    sign.object().SetEulerAngles({0, 90, 0});
    Place(R"({"shape": "box", "size": 0.5, "flat": true})", {-0.5f, 0.5f, -1});
    EXPECT_THAT(At(-1.5f, 0.5f), Shows(kRed));
    EXPECT_THAT(At(-1.5f, -0.5f), Shows(kBlue));
    EXPECT_THAT(At(-0.5f, 0.5f), Shows(kWhite));
}

TEST_F(RendererTest, MotionBlurSmearsTheEdgesAndSparesTheMiddle)
{
    Place(
        R"({"shape": "box", "size": [1, 1, 1], "flat": true, "outline": 0, "repeat": {"at": [[0, 0, 0], [2, 4, 0]]}})");
    auto& blur = camera.object().Add<MotionBlur>();
    blur.strength = 0.2f;
    // The second box ends at y = 4.5, so this point is sky with 0.1 to spare, and the red in it
    // can only have been smeared there. The point 0.05 above the middle box must stay clean.
    EXPECT_GT(At(2.4f, 4.6f).r, 60);
    EXPECT_THAT(At(0.4f, 0.55f), Shows(kBlue));
    blur.SetEnabled(false);
    EXPECT_THAT(At(2.4f, 4.6f), Shows(kBlue));
}

TEST_F(RendererTest, MotionBlurFollowsItsRampFromTheSharpCircleToTheCorners)
{
    // A white backdrop that stops short of the screen's edges, and a small green patch at each point looked at: so a
    // point's own colour is green, and what the blur mixes into it is white from towards the middle (sky if it read
    // outwards). Red then tells how much was mixed in: the ring runs in clip space from 0.72 of the way to the edge
    // (sharp) to 1.5, its weight rises 2.5 times as fast as its reach and stops at 0.75.
    struct Case {
        // A world point at z = 0, where a green patch is placed and a pixel read.
        Vec2 at;
        // The share of the backdrop in the blurred pixel, and so its red as a fraction of 255.
        float mixed;
    };
    // The edges are at x = 2.8125 and y = 5. For (0, 4.5) the distance is 4.5 / 5 = 0.9, and (0.9
    // - 0.72) / (1.5 - 0.72) * 2.5 = 0.577. For (2.4, 4.6) it is the length of (0.853, 0.92),
    // about 1.25, which would give 1.7 and is held at 0.75.
    const Case cases[] = {
        {{0, 3.5f}, 0},        // just inside the sharp circle, though near enough to the edge to smear
        {{0, 4.5f}, 0.577f},   // on the way up the ramp, straight above the middle
        {{2.55f, 0}, 0.598f},  // as far out across the narrow side: the ring is not round on screen
        {{2.4f, 4.6f}, 0.75f}, // by the corner, at full strength
    };
    std::string patches;
    for (const Case& c : cases)
        patches += fmt::format("{}[{}, {}, 0]", patches.empty() ? "" : ", ", c.at.x, c.at.y);
    Place(fmt::format(R"({{"shape": "box", "size": [5.2, 9.6, 0.2], "round": 0, "position": [0, 0, 1], "flat": true,
                          "outline": 0}},
                         {{"shape": "box", "size": [0.12, 0.12, 0.12], "round": 0, "color": "#00FF00", "flat": true,
                          "outline": 0, "repeat": {{"at": [{}]}}}})",
                      patches));
    auto& blur = camera.object().Add<MotionBlur>();
    blur.strength = 0.5f;
    for (const Case& c : cases)
        EXPECT_NEAR(At(c.at.x, c.at.y).r, 255 * c.mixed, 8) << "at " << c.at.x << ", " << c.at.y;
    blur.SetEnabled(false);
    // Without the blur the same points must be pure green, which proves that they hit their
    // patches and that the red above came from the blur.
    for (const Case& c : cases)
        EXPECT_THAT(At(c.at.x, c.at.y), Shows(kGreen));
}

TEST_F(RendererTest, ASlantedEdgeIsSmoothedAndFlatAreasKeepTheirColour)
{
    Place(R"({"shape": "box", "size": [4, 4, 1], "flat": true, "outline": 0})").object().SetLocalEulerAngles({0, 0, 8});
    // Read from the picture, so the blend is judged against the colour the face really has under
    // the light.
    const Rgba8 inside = At(0, 0);
    EXPECT_THAT(At(0, 4), Shows(kBlue));
    const Bitmap picture = renderer.Screenshot();
    // Gives y counted from the bottom, so it is turned over when the picture is read.
    const auto pixelAt = [&](float x, float y) {
        return IVec2(Vec2(camera.WorldToScreenPoint({x, y, 0})) * Screen::pixelsPerUnit());
    };
    // Green is not looked at: red already tells the box from the sky. A pixel must be more than 8
    // away from both colours, so rounding does not pass for a blend.
    const auto between = [](Rgba8 pixel, Rgba8 a, Rgba8 b) {
        const auto far = [&](Rgba8 from) {
            return std::max({std::abs(pixel.r - from.r), std::abs(pixel.b - from.b)}) > 8;
        };
        return far(a) && far(b);
    };
    // Across the shallow top edge each column of pixels passes from the box to the sky through a blend of the two.
    int blendedColumns = 0, columns = 0;
    for (int x = pixelAt(-1, 0).x; x <= pixelAt(1, 0).x; ++x, ++columns) {
        bool blended = false;
        // The edge crosses x = -1 to 1 at heights of about 1.9 to 2.2, well inside the rows
        // searched.
        for (int y = pixelAt(0, 1).y; y <= pixelAt(0, 3).y; ++y)
            blended |= between(picture.at(x, picture.height - 1 - y), inside, ToRgba8(kBlue));
        blendedColumns += blended;
    }
    // At 8 degrees the edge climbs one row in about seven columns. Where it falls almost on the
    // border between two rows there is little to blend, so a quarter of the columns may go
    // without.
    EXPECT_GT(blendedColumns, columns * 3 / 4);
}

TEST_F(RendererTest, AScreenshotIsTheViewportAndSurvivesAPngFile)
{
    Place(R"({"shape": "sphere", "radius": 2})");
    renderer.Draw();
    // Resized after a frame was drawn, so the picture must be made at the new size. In a window
    // this wide the viewport is narrower than the window: 300 across for a height of 400.
    Screen::SetWindowSize({800, 400});
    renderer.SaveScreenshot(dataFolder.path() / "shot.png");
    const Bitmap saved = LoadBitmap(dataFolder.path() / "shot.png");
    EXPECT_EQ(saved.width, 300);
    EXPECT_TRUE(saved.pixels == renderer.Screenshot().pixels);
    // The folder is not created on the way; a file that cannot be written is reported by an
    // exception.
    EXPECT_THROW(renderer.SaveScreenshot(dataFolder.path() / "no folder/shot.png"), std::runtime_error);
}

}
}
