#pragma once

#include "engine/platform/image_codec.h"
#include "engine/render/gpu_slot.h"

#include <memory>

namespace bonko {

struct AssetFile;

/// How a texture is sampled.
struct TextureOptions {
    bool repeat = false;
    /// For pictures that are drawn much smaller than they are.
    bool mipmaps = false;
};

/// A picture to draw with. It lives in memory and reaches the graphics card when first drawn.
/// Texture coordinate (0, 0) is the bitmap's top left corner and (1, 1) its bottom right.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});

    /// As a resource it is an SVG at the size that it declares, repeating and with mipmaps.
    static constexpr std::string_view kExtension = ".svg";
    static std::shared_ptr<Texture> Load(const AssetFile& file);

    /// The plain white texture that stands in for none.
    static const std::shared_ptr<Texture>& White();

    int width() const { return pixels.width; }
    int height() const { return pixels.height; }
    const Bitmap& bitmap() const { return pixels; }
    const TextureOptions& options() const { return sampling; }

    /// Overwrites the rectangle whose top left pixel is (x, y). Only the changed rows are uploaded again.
    void Update(const Bitmap& patch, int x, int y);

    /// The rows from `first` up to but not including `last`.
    struct Rows {
        int first = 0;
        int last = 0;
    };
    /// For the renderer: the rows that changed since it last asked.
    Rows TakeChangedRows() const;

    GpuSlot gpu;

private:
    Bitmap pixels;
    TextureOptions sampling;
    mutable Rows changed;
};

}
