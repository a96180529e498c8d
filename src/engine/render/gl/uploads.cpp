#include "engine/render/gl/uploads.h"

#include "engine/render/gl/mipmaps.h"
#include "engine/render/texture.h"

namespace bonko::gl {
namespace {

/// How many combinations of hidden bones are remembered for one mesh.
constexpr std::size_t kMostSelections = 32;
/// What a clear texture is filled with at a time.
constexpr int kClearBandPixels = 1 << 14;

std::size_t BytesOf(const Texture& texture)
{
    const std::size_t level = std::size_t(texture.width()) * std::size_t(texture.height()) * sizeof(Rgba8);
    // The smaller levels of a mipmap add a third.
    return texture.options().mipmaps ? level * 4 / 3 : level;
}

void Allocate(const Texture& texture)
{
    const TextureOptions& options = texture.options();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // One mipmap level at a time: blending two would double what a software rasteriser reads.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// Premultiplied, so that filtering leaves no dark fringes.
std::vector<Rgba8> Premultiplied(const Bitmap& bitmap)
{
    std::vector<Rgba8> pixels = bitmap.pixels;
    for (Rgba8& pixel : pixels) {
        const auto scaled = [&](std::uint8_t channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return pixels;
}

void Upload(const std::vector<Rgba8>& pixels, IVec2 corner, IVec2 size)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// A band of rows at a time: a clear picture of the whole size would take as long to make as to pass on.
void UploadClear(IVec2 size)
{
    const int rows = std::clamp(kClearBandPixels / std::max(size.x, 1), 1, std::max(size.y, 1));
    const std::vector<Rgba8> band(std::size_t(size.x) * std::size_t(rows));
    for (int y = 0; y < size.y; y += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(rows, size.y - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
}

}

Uploads::MeshCopy::MeshCopy()
    : buffer(sizeof(MeshVertex), {{3, Attribute::Floats, offsetof(MeshVertex, position)},
                                  {3, Attribute::Floats, offsetof(MeshVertex, normal)},
                                  {2, Attribute::Floats, offsetof(MeshVertex, uv)},
                                  {4, Attribute::UnitBytes, offsetof(MeshVertex, color)},
                                  {4, Attribute::Floats, offsetof(MeshVertex, outline)},
                                  {4, Attribute::WholeBytes, offsetof(MeshVertex, bone)},
                                  {4, Attribute::Floats, offsetof(MeshVertex, flatness)}})
{}

const Uploads::Shown& Uploads::ShownOf(const Mesh& mesh, std::uint64_t hiddenBones)
{
    const auto [entry, isNew] = meshes.try_emplace(mesh.gpu.token().get());
    MeshCopy& copy = entry->second;
    if (isNew || copy.version != mesh.version()) {
        copy.original = mesh.gpu.token();
        copy.version = mesh.version();
        copy.buffer.Fill(std::as_bytes(std::span(mesh.geometry().vertices)), isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
        copy.byHiddenBones.clear();
    }
    if (const auto known = copy.byHiddenBones.find(hiddenBones); known != copy.byHiddenBones.end())
        return known->second;

    if (copy.byHiddenBones.size() >= kMostSelections)
        copy.byHiddenBones.clear();
    MeshSelection selection = mesh.Without(hiddenBones);
    Shown& shown = copy.byHiddenBones[hiddenBones];
    shown.vertices = &copy.buffer;
    shown.indices.Fill(selection.indices, GL_STATIC_DRAW);
    shown.submeshes = std::move(selection.submeshes);
    return shown;
}

void Uploads::Bind(const Texture& texture)
{
    const auto [entry, isNew] = textures.try_emplace(texture.gpu.token().get());
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    const bool mipmaps = texture.options().mipmaps;
    bool levelsBehind = false;
    if (isNew) {
        entry->second.original = texture.gpu.token();
        entry->second.bytes = BytesOf(texture);
        Allocate(texture);
        const IVec2 size(texture.width(), texture.height());
        if (texture.startsClear()) {
            UploadClear(size);
            levelsBehind = mipmaps;
        } else {
            // The only copy goes to the card, which is why a texture can be drawn by one renderer only.
            std::vector<Rgba8> pixels = Premultiplied(texture.bitmap());
            Upload(pixels, {0, 0}, size);
            if (mipmaps && !pixels.empty())
                UploadSmallerLevels(std::move(pixels), size);
        }
        texture.ForgetPixels();
    }
    for (const Texture::Patch& patch : texture.TakePatches()) {
        Upload(Premultiplied(patch.pixels), patch.corner, {patch.pixels.width, patch.pixels.height});
        levelsBehind = mipmaps;
    }
    // The card has the only whole copy of a picture that has been patched, so it makes the smaller levels.
    if (levelsBehind)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::Sweep()
{
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, orphaned);
    std::erase_if(textures, orphaned);
}

std::size_t Uploads::textureBytes() const
{
    std::size_t sum = 0;
    for (const auto& [original, copy] : textures)
        sum += copy.bytes;
    return sum;
}

}
