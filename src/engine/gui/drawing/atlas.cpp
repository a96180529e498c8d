#include "engine/gui/drawing/atlas.h"

#include "base/global.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/font.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace bonko {
namespace {

constexpr int kSmallPageSide = 1536;
/// Screens wider than this, in pixels, get pages of twice the side.
constexpr float kWidestSmallScreen = 720;
/// Resolutions come in steps, so that a sprite that grows is not drawn afresh in every frame.
constexpr float kStepsPerDoubling = 2;
/// Sprites rarely land on whole pixels; a little extra resolution makes up for the blur of that.
constexpr float kSharpness = 1.2f;
constexpr float kShortestSpriteSide = 8;
constexpr float kLongestShareOfPage = 0.66f;
/// Several pages are packed afresh once a frame shows less than this share of what filled them.
constexpr float kShareThatRepacks = 0.5f;
/// A page beyond the first has this share of its side when what it is made for fits, since it is most often there
/// for the few pictures of a busy moment: a full one would cost as much memory again.
constexpr int kOverflowPageDivisor = 2;

/// The picture with its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& picture)
{
    Bitmap padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x)
            padded.at(x, y) = picture.at(Clamp(x - 1, 0, picture.width - 1), Clamp(y - 1, 0, picture.height - 1));
    }
    return padded;
}

}

Atlas& Atlas::Get()
{
    return Global<Atlas>();
}

const AtlasRegion& Atlas::White()
{
    if (!white.texture)
        white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

const AtlasRegion& Atlas::Find(const GlyphField& glyph)
{
    AtlasRegion& region = glyphs[&glyph];
    if (!region.texture) {
        Bitmap picture(glyph.width, glyph.height);
        std::ranges::transform(glyph.values, picture.pixels.begin(), [](std::uint8_t value) {
            return Rgba8{255, 255, 255, value};
        });
        region = Add(picture);
    }
    return region;
}

const AtlasRegion& Atlas::Find(const Sprite& sprite, float pixelsPerUnit)
{
    const float longest = std::max(sprite.size().x, sprite.size().y);
    const float largest = std::min(float(pageSide) * kLongestShareOfPage, sprite.maxPixels());
    const float wanted = Clamp(longest * pixelsPerUnit * kSharpness, kShortestSpriteSide, largest);
    const int step = CeilToInt(std::log2(wanted) * kStepsPerDoubling);

    auto& [region, shownInFrame] = sprites[{sprite.id(), step}];
    if (!region.texture)
        region = Add(sprite.Rasterize(RoundToInt(std::min(std::exp2(float(step) / kStepsPerDoubling), largest))));
    if (std::exchange(shownInFrame, Time::frameCount()) != Time::frameCount()) {
        const float pageShare = float(region.texture->width()) / float(pageSide);
        pagesShown += std::abs(region.uv.width() * region.uv.height()) * pageShare * pageShare;
    }
    return region;
}

void Atlas::Trim()
{
    const float shown = std::exchange(pagesShown, 0.0f);
    if (pagesNeeded == 0) {
        pagesNeeded = pageCount();
        pagesShownWhenNeeded = shown;
    }
    // Text and sprites that are spread over pages take a draw call at every switch.
    const bool needsFewer = pageCount() > 1 && shown > 0 && shown < pagesShownWhenNeeded * kShareThatRepacks;
    if (pageSide == PageSideForScreen() && pageCount() <= pagesNeeded && !needsFewer)
        return;
    PackAfresh();
}

void Atlas::PackAfresh()
{
    const int side = PageSideForScreen();
    if (pages.empty() || side != pageSide) {
        pages.clear();
    } else {
        pages.erase(pages.begin() + 1, pages.end());
        pages.front().texture->DropPendingUpdates();
        pages.front().packer = ShelfPacker(side);
    }
    pageSide = side;
    pagesNeeded = 0;
    white = {};
    glyphs.clear();
    sprites.clear();
}

int Atlas::PageSideForScreen()
{
    return Screen::viewport().width() > kWidestSmallScreen ? 2 * kSmallPageSide : kSmallPageSide;
}

AtlasRegion Atlas::Add(const Bitmap& picture)
{
    const Bitmap padded = WithBorder(picture);
    for (std::size_t i = 0;; ++i) {
        if (i == pages.size())
            AddPage(std::max(padded.width, padded.height));
        if (const auto corner = pages[i].packer.Allocate({padded.width, padded.height})) {
            pages[i].texture->Update(padded, corner->x, corner->y);
            const float side = float(pages[i].texture->width());
            const Vec2 topLeft = Vec2(*corner + 1) / side;
            const Vec2 size = Vec2(picture.width, picture.height) / side;
            return {pages[i].texture, {topLeft + Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}};
        }
    }
}

void Atlas::AddPage(int longestSide)
{
    const int overflowSide = pageSide / kOverflowPageDivisor;
    const int side = pages.empty() || longestSide > overflowSide ? pageSide : overflowSide;
    pages.push_back({std::make_shared<Texture>(IVec2(side)), ShelfPacker(side)});
}

}
