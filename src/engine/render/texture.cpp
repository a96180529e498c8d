#include "engine/render/texture.h"

#include "base/global.h"
#include "engine/core/resources.h"

namespace bonko {

Texture::Texture(Bitmap bitmap, TextureOptions options) : pixels(std::move(bitmap)), sampling(options) {}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file)
{
    return std::make_shared<Texture>(RasterizeSvg(file.ReadBytes()), TextureOptions{.repeat = true, .mipmaps = true});
}

const std::shared_ptr<Texture>& Texture::White()
{
    struct Shared {
        std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    };
    return Global<Shared>().texture;
}

void Texture::Update(const Bitmap& patch, int x, int y)
{
    pixels.Paste(patch, x, y);
    const Rows rows{std::max(y, 0), std::min(y + patch.height, height())};
    if (rows.first >= rows.last)
        return;
    const bool clean = changed.first == changed.last;
    changed = clean ? rows : Rows{std::min(changed.first, rows.first), std::max(changed.last, rows.last)};
}

Texture::Rows Texture::TakeChangedRows() const
{
    return std::exchange(changed, {});
}

}
