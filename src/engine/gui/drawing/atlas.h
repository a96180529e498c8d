#pragma once

#include "base/math.h"
#include "engine/core/frame.h"
#include "engine/gui/drawing/shelf_packer.h"

#include <map>
#include <memory>
#include <vector>

namespace bonko {

class Sprite;
class Texture;
struct Bitmap;
struct GlyphField;

/// A picture's place on a texture.
struct AtlasRegion {
    std::shared_ptr<Texture> texture;
    /// `min` belongs to the picture's bottom left corner and `max` to its top right.
    Rect uv;
};

/// The textures that sprites and glyphs share, so that a whole screen takes a draw call or two. Pictures are drawn into
/// it when first shown. A region is good for the frame in which it was asked for.
class Atlas {
public:
    static Atlas& Get();

    /// Plain white, for shapes without a picture.
    const AtlasRegion& White();
    const AtlasRegion& Find(const GlyphField& glyph);
    /// The sprite, fine enough to cover this many pixels for each of its own units.
    const AtlasRegion& Find(const Sprite& sprite, float pixelsPerUnit);

    int pageCount() const { return int(pages.size()); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        ShelfPacker packer;
    };

    struct SpriteEntry {
        AtlasRegion region;
        std::int64_t shownInFrame = -1;
    };

    static int PageSideForScreen();
    AtlasRegion Add(const Bitmap& picture);
    /// A page with room for a picture whose longer side, border included, is this long.
    void AddPage(int longestSide);
    /// Once more pages have filled than one frame needs, forgets everything, so that pictures no longer shown give
    /// their room back.
    void Trim();
    /// Forgets every picture but keeps the first page's texture for the next ones: a fresh page would take as much
    /// memory again until the one before it has gone from the graphics card, and would be cleared pixel by pixel.
    void PackAfresh();

    int pageSide = PageSideForScreen();
    /// How many pages the first frame after the last clearing filled; 0 until it has been drawn.
    int pagesNeeded = 0;
    /// The area of the sprites shown in that frame and in this one, in full pages.
    float pagesShownWhenNeeded = 0;
    float pagesShown = 0;
    std::vector<Page> pages;
    AtlasRegion white;
    /// By the field's address, which stays unique: a font keeps each field it makes for as long as it lives, and the
    /// fonts go only when every global does, this atlas with them.
    std::map<const GlyphField*, AtlasRegion> glyphs;
    /// By the sprite's id and the step of its resolution.
    std::map<std::pair<int, int>, SpriteEntry> sprites;
    PhaseHook beforeDrawing{Phase::Layout, [this] { Trim(); }};
};

}
