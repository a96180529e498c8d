#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bonko {

/// One pixel or vertex colour in bytes, with straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    Rgba8& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba8& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Copies `source` in with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
};

/// Draws SVG text as large as fits width x height, keeping its aspect. A side of 0 is free; with both 0 the picture
/// has the size it declares. Throws std::runtime_error when the text is no SVG.
Bitmap RasterizeSvg(std::string_view svg, int width = 0, int height = 0);

/// Reads an .svg (sized as by RasterizeSvg) or a .png file. Throws std::runtime_error, naming the file.
Bitmap LoadBitmap(const std::filesystem::path& file, int width = 0, int height = 0);

/// Writes a PNG file. Throws std::runtime_error, naming the file.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}
