#pragma once

#include "base/math.h"
#include "engine/platform/image_codec.h"
#include "engine/render/gpu_slot.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bonko {

struct AssetFile;

/// How a texture is sampled.
struct TextureOptions {
    bool repeat = false;
    /// For pictures that are drawn much smaller than they are.
    bool mipmaps = false;
};

/// A picture to draw with. It lives in memory until it first reaches the graphics card, which then holds the only
/// copy: later updates wait in memory only until they have been passed on.
/// Texture coordinate (0, 0) is the bitmap's top left corner and (1, 1) its bottom right.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// Clear, for updates to draw into, such as a page of an atlas: it keeps only the updates that the graphics card
    /// does not have yet, and the card fills the rest itself.
    explicit Texture(IVec2 size, TextureOptions options = {});
    /// SVG text, drawn at the size that it declares when its pixels are first needed: most pictures of a scene wait
    /// in rooms and variants that are not shown yet. One that cannot be drawn is logged, naming `name`, and is clear.
    Texture(std::string svg, std::string name, TextureOptions options = {});

    /// As a resource it is an SVG at the size that it declares, repeating and with mipmaps.
    static constexpr std::string_view kExtension = ".svg";
    static std::shared_ptr<Texture> Load(const AssetFile& file);
    static constexpr bool kLetGoWhenUnused = true;

    int width() const;
    int height() const;
    /// The pixels with every update in them, until the graphics card has them; empty after. A clear texture puts them
    /// together when asked, which the renderer never does.
    const Bitmap& bitmap() const;
    const TextureOptions& options() const { return sampling; }
    bool startsClear() const { return clear; }

    /// Overwrites the rectangle whose top left pixel is (x, y); what falls outside is dropped.
    void Update(const Bitmap& patch, int x, int y);
    /// Changes with every update, so that a picture drawn with it can tell that it is out of date.
    std::uint32_t version() const { return changes; }

    /// An update that has not reached the graphics card, cut to the texture.
    struct Patch {
        Bitmap pixels;
        IVec2 corner;
    };
    /// For the renderer, once it has uploaded `bitmap()`: frees it, so that updates from now on are kept as patches.
    void ForgetPixels() const;
    /// For the renderer: the updates since it last asked, oldest first.
    std::vector<Patch> TakePatches() const;
    /// Drops the updates that have not reached the graphics card, for a clear texture whose old contents are never
    /// shown again, such as an atlas page that is packed afresh: what is drawn into it next overwrites what it shows.
    void DropPendingUpdates();

    GpuSlot gpu;

private:
    /// The pixels, drawn from the SVG first if they are still waiting; the size stays once they have gone.
    const Bitmap& Drawn() const;

    mutable std::optional<std::string> svg;
    std::string name;
    mutable IVec2 size;
    mutable Bitmap pixels;
    TextureOptions sampling;
    bool clear = false;
    mutable bool uploaded = false;
    mutable std::vector<Patch> patches;
    std::uint32_t changes = 0;
};

}
