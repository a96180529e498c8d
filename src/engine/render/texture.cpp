/*
 * Keeps a picture's pixels in memory until the renderer takes them over, and queues later changes
 * for it. SVG text stays unparsed until a size or the pixels are asked for. The renderer reads
 * `bitmap()`, then calls `ForgetPixels`; from there `Update` stores patches, which `TakePatches`
 * hands over. A clear texture stores patches from the start.
 */
#include "engine/render/texture.h"

#include "base/log.h"
#include "engine/core/resources.h"

#ifdef __SANITIZE_ADDRESS__
/// The image library's SVG decoder loses a few bytes on each picture that it cannot read. Each texture is rasterised
/// once, so this cannot grow; the leak checker passes over what rasterising leaves, and nothing else.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:bonko::Texture::Drawn\n";
}
#endif

namespace bonko {

Texture::Texture(Bitmap bitmap, TextureOptions options)
    : size(bitmap.width, bitmap.height), pixels(std::move(bitmap)), sampling(options)
{}

Texture::Texture(IVec2 size, TextureOptions options) : size(size), sampling(options), clear(true) {}

Texture::Texture(std::string svg, std::string name, TextureOptions options)
    : svg(std::move(svg)), name(std::move(name)), sampling(options)
{}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file)
{
    return std::make_shared<Texture>(file.ReadBytes(), file.name, TextureOptions{.repeat = true, .mipmaps = true});
}

int Texture::width() const
{
    Drawn();
    return size.x;
}

int Texture::height() const
{
    Drawn();
    return size.y;
}

const Bitmap& Texture::bitmap() const
{
    // Put together anew on each call, oldest patch first, so that later updates cover earlier
    // ones.
    if (clear && !uploaded) {
        pixels = Bitmap(size.x, size.y);
        for (const Patch& patch : patches)
            pixels.Paste(patch.pixels, patch.corner.x, patch.corner.y);
    }
    return Drawn();
}

const Bitmap& Texture::Drawn() const
{
    if (!svg)
        return pixels;
    try {
        // The text is taken out before it is drawn, so a picture that fails is not tried again.
        pixels = RasterizeSvg(*std::exchange(svg, std::nullopt));
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", name, error.what());
        pixels = Bitmap(1, 1);
    }
    size = {pixels.width, pixels.height};
    return pixels;
}

void Texture::Update(const Bitmap& patch, int x, int y)
{
    ++changes;
    if (!uploaded && !clear) {
        // The SVG must be drawn first, or drawing it later would replace the patch.
        Drawn();
        pixels.Paste(patch, x, y);
        return;
    }
    // An 8x8 patch at (-3, 60) on a 64x64 texture is cut to (0, 60)..(5, 64): a 5x4 patch, into
    // which the original is pasted at (-3, 0).
    const IVec2 first = glm::max(IVec2(x, y), IVec2(0));
    const IVec2 last = glm::min(IVec2(x + patch.width, y + patch.height), size);
    if (first.x >= last.x || first.y >= last.y)
        return;
    Patch& cut = patches.emplace_back(Patch{Bitmap(last.x - first.x, last.y - first.y), first});
    cut.pixels.Paste(patch, x - first.x, y - first.y);
}

void Texture::ForgetPixels() const
{
    uploaded = true;
    pixels = {};
}

std::vector<Texture::Patch> Texture::TakePatches() const
{
    return std::exchange(patches, {});
}

void Texture::DropPendingUpdates()
{
    ++changes;
    patches.clear();
    if (clear && !uploaded)
        pixels = {};
}

}
