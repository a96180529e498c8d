/*
 * Builds canvases of images, labels and masks, runs frames and inspects the triangles, colours and
 * textures that they give. Draw() runs a frame before it collects, so a test's latest changes are
 * in the list it returns. The atlas is reached through Atlas::Get() and receives pictures when
 * they are drawn. The later tests feed it new sprites and watch how many pages remain and who
 * still holds them.
 */
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/drawing/atlas.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/mask.h"
#include "engine/gui/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "support/gui_test.h"

#include <set>

namespace bonko {
namespace {

// The circle has its centre at the origin, so a view box that starts there shows just a quarter of
// it, in one corner.
std::string Svg(std::string_view attributes)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><circle r="50" fill="red"/></svg>)", attributes);
}

// Makes a new sprite at each call. Even with equal markup, the atlas has to find room for each one
// separately, which the page tests rely on.
std::shared_ptr<Sprite> MakeSprite(std::string_view attributes = "")
{
    return std::make_shared<Sprite>(Svg(fmt::format(R"(viewBox="0 0 100 100" {})", attributes)));
}

class GuiDrawingTest : public GuiTest {
protected:
    std::vector<OverlayList::Item> Draw()
    {
        RunFrames();
        OverlayList list;
        canvas.DrawOverlay(list);
        return list.items();
    }

    // Adds up the triangles, each half the length of a cross product, so winding and mirroring
    // make no difference. Overlapping triangles are counted twice.
    float DrawnArea()
    {
        float area = 0;
        for (const auto& [batch, order] : Draw()) {
            const auto corner = [batch](size_t i) { return batch->vertices[batch->indices[i]].position; };
            for (size_t i = 0; i < batch->indices.size(); i += 3)
                area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    // The order of these three matters, as the later initialisers use the members above them.
    Canvas& canvas = AddCanvas();
    Object& holder = AddRect(canvas.object(), "holder").object();
    Image& image = AddPanel(holder, "image", {0, 0}, {200, 100}).Require<Image>();
};

TEST_F(GuiDrawingTest, TwoHundredMaskedGreyAndLabelledWidgetsAreOneBatch)
{
    const std::array sprites{MakeSprite(), MakeSprite(R"(data-slice="30")"), std::shared_ptr<Sprite>()};
    for (int i = 0; i < 200; ++i) {
        // Ten to a row, 90 units apart: widget 23 goes to (270, 180).
        Object& widget = AddPanel(canvas.object(), "widget", Vec2(i % 10, i / 10) * 90.0f, {80, 80});
        // One widget in three has no sprite, and each has a material of its own. Neither may split
        // the batch.
        widget.Require<Image>().sprite = sprites[i % 3];
        widget.Require<Image>().material = std::make_shared<Material>();
        widget.Require<Image>().material->grey = float(i % 2);
        widget.Add<Mask>();
        Label& label = widget.AddChild("label").Add<Label>();
        label.SetStyle({.typeface = Typeface(i % 2), .outlineWidth = 0.1f});
        label.SetText(std::to_string(i));
    }
    RunFrames();
    EXPECT_EQ(Atlas::Get().pageCount(), 0) << "nothing is rasterised until it is drawn";
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(GuiDrawingTest, FillsSlicesAndMasksCoverTheAreaThatTheyShould)
{
    for (const auto& sprite : {MakeSprite(), MakeSprite(R"(data-slice="45 20")")}) {
        image.sprite = sprite;
        image.borderScale = 3;
        for (const auto direction : {FillDirection::Left, FillDirection::Up, FillDirection::Clockwise}) {
            image.fillDirection = direction;
            for (const float fill : {-1.0f, 0.375f, 2.0f}) {
                image.SetFillAmount(fill);
                // The image is 200 by 100 and the fill is clamped: -1 draws nothing, 0.375 draws
                // 7500 and 2 draws all 20000.
                EXPECT_NEAR(DrawnArea(), 20000 * Clamp01(fill), 1);
            }
        }
    }

    // The loop ends with a fill of 2, so it is a full image that goes under the mask.
    Mask& mask = holder.Add<Mask>();
    holder.SetLocalEulerAngles({0, 0, 30});
    holder.SetLocalScale({-1, 1, 1});
    // Turning and mirroring leave areas unchanged, so half of the image's 20000 remains inside the
    // mask.
    EXPECT_NEAR(DrawnArea(), 100 * 100, 1);
    mask.cornerRadius = 50;
    // Triangles can only approximate a circle, so the tolerance is wider here.
    EXPECT_NEAR(DrawnArea(), kPi * 50 * 50, 60);
}

TEST_F(GuiDrawingTest, AlphaMultipliesDownIntoACanvasThatSortsItself)
{
    canvas.object().Add<CanvasGroup>().alpha = 0.5f;
    holder.Add<CanvasGroup>().alpha = 0.4f;
    Canvas& nested = holder.Add<Canvas>();
    nested.overrideSorting = true;
    // A nested canvas that sorts itself is left out of the outer canvas's list and has to be drawn
    // by its own call.
    EXPECT_TRUE(Draw().empty());

    OverlayList list;
    nested.DrawOverlay(list);
    // Groups above the nested canvas still apply: 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(list.items().at(0).batch->vertices.at(0).color.a, 51);
}

TEST_F(GuiDrawingTest, OnlyPlainOpaqueStripsAcrossTheScreenHideTheWorldBeneath)
{
    const float width = Screen::size().x;
    Image& upper = AddPanel(canvas.object(), "upper", {0, 100}, {width, 50}).Require<Image>();
    Image& lower = AddPanel(canvas.object(), "lower", {0, 0}, {width, 100}).Require<Image>();
    // Runs a frame at each call, so that the latest change to a strip is taken in.
    const auto covered = [&] {
        RunFrames();
        OverlayList list;
        canvas.DrawOverlay(list);
        return list.CoveredFromBottom(width);
    };
    // The strips meet without a gap, from 0 to 100 and from 100 to 150.
    EXPECT_FLOAT_EQ(covered(), 150);

    upper.color.a = 0.99f;
    EXPECT_FLOAT_EQ(covered(), 100);
    upper.color.a = 1;
    upper.sprite = MakeSprite();
    // A sprite can have see-through parts, so its strip doesn't count even at full alpha.
    EXPECT_FLOAT_EQ(covered(), 100);
    lower.rectTransform().SetSize({width - 1, 100});
    // One unit short of the full width uncovers the lowest strip, and since the count starts at
    // the bottom, nothing above it can help.
    EXPECT_FLOAT_EQ(covered(), 0);
}

TEST_F(GuiDrawingTest, TheAtlasForgetsSpritesThatAreNoLongerShown)
{
    image.rectTransform().SetSize({1000, 1000});
    for (int i = 0; i < 12; ++i) {
        image.sprite = MakeSprite();
        const TriangleBatch& batch = *Draw().at(0).batch;
        // A tenth of the way between these two vertices lies inside the red quarter circle, so a
        // red texel shows that the new picture really is where its vertices point. Both axes are
        // multiplied by the width, which takes the page to be square.
        const IVec2 texel(glm::mix(batch.vertices[1].uv, batch.vertices[3].uv, 0.1f) * float(batch.texture->width()));
        EXPECT_EQ(batch.texture->bitmap().at(texel.x, texel.y), (Rgba8{255, 0, 0, 255}));
        EXPECT_LE(Atlas::Get().pageCount(), 2);
    }
}

TEST_F(GuiDrawingTest, APagePackedAfreshKeepsItsTextureAndOnlyTheNewPictures)
{
    image.rectTransform().SetSize({1000, 1000});
    image.sprite = MakeSprite();
    const std::shared_ptr<Texture> page = Draw().at(0).batch->texture;
    // Empties what has gathered so far, so that the last check counts only patches from the loop.
    page->TakePatches();
    // Each picture fills most of a page, so that every other one takes a second page and the next packs afresh.
    for (int i = 0; i < 12; ++i) {
        image.sprite = MakeSprite();
        Draw();
    }
    // One reference is the test's own, so a second owner must exist.
    EXPECT_GT(page.use_count(), 1) << "the atlas still draws into its first page";
    // Left to pile up, each picture packed before would wait for the graphics card; none of them is shown any more.
    EXPECT_LE(page->TakePatches().size(), 3u);
}

TEST_F(GuiDrawingTest, TheAtlasSpendsLittleOnSoftPicturesAndShrinksAfterLargeOnes)
{
    const auto pagesAfterDrawing = [this] {
        for (int frame = 0; frame < 3; ++frame)
            Draw();
        return Atlas::Get().pageCount();
    };
    // Stays shown throughout, so one page is the least that can remain.
    image.sprite = MakeSprite();
    for (const bool soft : {true, false}) {
        Object& backdrop = AddPanel(holder, "backdrop", {0, 0}, {2000, 2000});
        for (int i = 0; i < 3; ++i) {
            AddPanel(backdrop, "picture", {-500, -500}, {2000, 2000}).Require<Image>().sprite =
                MakeSprite(soft ? R"(data-max-pixels="64")" : "");
        }
        // Capped at 64 pixels, the three pictures share a page with the small one; at full size
        // they need three pages.
        EXPECT_EQ(pagesAfterDrawing(), soft ? 1 : 3);
        DestroyNow(backdrop);
        EXPECT_EQ(pagesAfterDrawing(), 1);
    }
}

TEST_F(GuiDrawingTest, APageForTheOverflowOfSmallerPicturesIsSmaller)
{
    image.sprite = MakeSprite();
    Object& backdrop = AddPanel(holder, "backdrop", {0, 0}, {2000, 2000});
    // Each large picture fills most of a page, and the middling one finds no room beside either; the small one does.
    for (const float side : {2000.0f, 2000.0f, 1000.0f, 500.0f})
        AddPanel(backdrop, "picture", {-500, -500}, Vec2(side)).Require<Image>().sprite = MakeSprite();
    std::set<int> sides;
    for (const OverlayList::Item& item : Draw())
        sides.insert(item.batch->texture->width());
    ASSERT_EQ(Atlas::Get().pageCount(), 3);
    // Three pages with two widths between them. The set is sorted, so its first entry is the
    // smaller page, half as wide as the others.
    EXPECT_EQ(sides.size(), 2u);
    EXPECT_EQ(*sides.begin() * 2, *sides.rbegin());
}

TEST_F(GuiDrawingTest, NoPageOutlivesTheAtlasLettingItGo)
{
    image.sprite = MakeSprite();
    // Large pictures fill three pages; once they are no longer shown the atlas packs afresh and lets all three go,
    // whether the canvas that showed them goes on drawing fewer batches or stops drawing.
    for (const bool theirCanvasHides : {false, true}) {
        Canvas& theirs = theirCanvasHides ? AddCanvas(1) : canvas;
        Object& backdrop = AddPanel(theirs.object(), "backdrop", {0, 0}, {2000, 2000});
        for (int i = 0; i < 3; ++i)
            AddPanel(backdrop, "picture", {-500, -500}, {2000, 2000}).Require<Image>().sprite = MakeSprite();
        RunFrames();
        OverlayList list;
        canvas.DrawOverlay(list);
        // A canvas draws only its own content, so the second one has to be added to the same list.
        if (theirCanvasHides)
            theirs.DrawOverlay(list);
        // Weak pointers, so that the test itself keeps no page alive.
        std::vector<std::weak_ptr<Texture>> pagesShown;
        for (const OverlayList::Item& item : list.items())
            pagesShown.push_back(item.batch->texture);
        ASSERT_EQ(Atlas::Get().pageCount(), 3);

        theirCanvasHides ? theirs.object().SetActive(false) : DestroyNow(backdrop);
        for (int frame = 0; frame < 3; ++frame)
            Draw();
        EXPECT_EQ(Atlas::Get().pageCount(), 1);
        std::set<const Texture*> pagesLeft;
        // Pages that can still be locked have an owner somewhere, such as batches kept by a canvas
        // that no longer draws.
        for (const std::weak_ptr<Texture>& page : pagesShown) {
            if (const auto texture = page.lock())
                pagesLeft.insert(texture.get());
        }
        // The first page is packed afresh rather than made again.
        EXPECT_EQ(pagesLeft, std::set<const Texture*>{Draw().at(0).batch->texture.get()}) << theirCanvasHides;
        if (theirCanvasHides)
            DestroyNow(theirs.object());
    }
}

TEST_F(GuiDrawingTest, ASpriteReadsItsSizeAndBorderAndABrokenOneIsNamed)
{
    // The stroke-width must not be taken for the width, and both a px suffix and single quotes are
    // accepted. The slice numbers go top, right, bottom, left.
    WriteAsset("good.svg", Svg(R"(stroke-width="3" width="80px" height='60' data-slice="1 2 3 4")"));
    // 31 from the top and 31 from the bottom make 62, more than the height of 60, so the sprite is
    // refused.
    WriteAsset("bad.svg", Svg(R"(viewBox="0 0 80 60" data-slice="31")"));
    const auto sprite = Resources::Require<Sprite>("good");
    EXPECT_EQ(sprite->size(), Vec2(80, 60));
    EXPECT_EQ(sprite->border(), (Insets{.left = 4, .top = 1, .right = 2, .bottom = 3}));

    EXPECT_FALSE(Resources::Load<Sprite>("bad"));
    EXPECT_EQ(log.TakeErrors("bad.svg: data-slice"), 1);
}

}
}
