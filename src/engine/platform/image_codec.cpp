/*
 * Decodes PNG and SVG pictures through SDL_image into tightly packed RGBA rows, and writes such
 * rows as PNG. LoadBitmap reads the whole file and picks the decoder; both decoders read from
 * memory through StreamOver and end in ToBitmap, which frees SDL's surfaces. Errors raised on the
 * way do not know the file, so LoadBitmap adds its name.
 */
#include "engine/platform/image_codec.h"

#include "base/file.h"

#include <SDL_image.h>

namespace bonko {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream borrows the bytes, which must outlive it.
Stream StreamOver(std::string_view bytes)
{
    if (bytes.empty())
        throw std::runtime_error("the picture is empty");
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

/// Takes over a decoder's result, which is null when it failed.
Bitmap ToBitmap(SDL_Surface* decoded)
{
    const Surface source(decoded, SDL_FreeSurface);
    // RGBA32 means the bytes r, g, b, a in that order on any machine, which is the layout of
    // Rgba8. A failed decoding and a failed conversion both end as null here.
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw std::runtime_error(fmt::format("the picture cannot be read ({})", SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so they are stepped by pitch, in bytes, while the bitmap's rows
        // follow one another without gaps.
        const auto* row = reinterpret_cast<const Rgba8*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::copy_n(row, bitmap.width, &bitmap.at(0, y));
    }
    return bitmap;
}

}

// The width is widened before multiplying, so a large picture does not overflow int.
Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    // Clips to both bitmaps: a source 10 wide pasted at x = -4 into a width of 8 gives left 0 and
    // right 6, so six pixels are copied from source column 4.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row)
        std::copy_n(&source.at(left - x, row - y), right - left, &at(left, row));
}

Bitmap RasterizeSvg(std::string_view svg, int width, int height)
{
    // The temporary stream stays open until the whole expression ends, after the decoder has
    // finished with it.
    return ToBitmap(IMG_LoadSizedSVG_RW(StreamOver(svg).get(), width, height));
}

Bitmap LoadBitmap(const std::filesystem::path& file, int width, int height)
{
    const std::string bytes = ReadFile(file);
    try {
        // The match is exact, case included. Other files are read as PNG, and width and height
        // have no effect on them.
        if (file.extension() == ".svg")
            return RasterizeSvg(bytes, width, height);
        return ToBitmap(IMG_LoadPNG_RW(StreamOver(bytes).get()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // The surface only borrows the pixels, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * int(sizeof(Rgba8)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}
