/*
 * Reads a sprite's size, slice border and pixel limit from the root tag of its SVG text, and draws
 * the picture from that text on request. The tag is searched as text, not parsed as XML. Values
 * that cannot be used throw while the sprite is being built, so a finished sprite has a positive
 * size and a border that fits in it.
 */
#include "engine/gui/sprite.h"

#include "base/text.h"
#include "engine/core/resources.h"
#include "engine/platform/image_codec.h"

#include <fmt/format.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bonko {
namespace {

std::string_view RootTag(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos)
        throw std::runtime_error("there is no <svg> element");
    // With no ">" the length comes out huge, and `substr` stops at the end of the text.
    return svg.substr(start, svg.find('>', start) - start);
}

/// Empty when the tag has no such attribute.
std::string_view Attribute(std::string_view tag, std::string_view name)
{
    const std::string key = fmt::format("{}=", name);
    // A match counts only after white space, so "width=" inside "stroke-width=" is passed over.
    // The tag starts with "<svg", so there is a character before each match.
    for (std::size_t at = tag.find(key); at != tag.npos; at = tag.find(key, at + 1)) {
        const std::string_view quoted = tag.substr(at + key.size());
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && !quoted.empty())
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

std::vector<float> Numbers(std::string_view tag, std::string_view name)
{
    std::vector<float> numbers;
    // Commas count as spaces and "px" is dropped, so "0, 0, 24px" gives 0, 0 and 24. The empty
    // words between double spaces are skipped.
    for (const std::string& word : Split(ReplaceAll(ReplaceAll(Attribute(tag, name), ",", " "), "px", ""), ' ')) {
        if (const auto number = ParseNumber<float>(word))
            numbers.push_back(*number);
        else if (!word.empty())
            throw std::runtime_error(fmt::format("{}: \"{}\" is not a number", name, word));
    }
    return numbers;
}

Vec2 ReadSize(std::string_view tag)
{
    std::vector<float> numbers = Numbers(tag, "viewBox");
    if (numbers.empty()) {
        // Builds the same four numbers that a viewBox has, so that one check serves both. A
        // missing side leaves too few.
        numbers = {0, 0};
        for (const char* side : {"width", "height"})
            std::ranges::copy(Numbers(tag, side), std::back_inserter(numbers));
    }
    if (numbers.size() != 4 || !(numbers[2] > 0 && numbers[3] > 0))
        throw std::runtime_error("viewBox: expected four numbers that give a size");
    return {numbers[2], numbers[3]};
}

Insets ReadBorder(std::string_view tag, Vec2 size)
{
    const std::vector<float> sides = Numbers(tag, "data-slice");
    const std::size_t count = sides.size();
    if (count == 0)
        return {};
    // Three numbers are refused because the modulo below would take the left side from the top,
    // where CSS takes it from the right.
    if (count == 3 || count > 4)
        throw std::runtime_error("data-slice: expected one, two or four numbers");
    // The order goes from top, right, bottom, left to left, top, right, bottom. "4 8" gives left
    // 8, top 4, right 8 and bottom 4.
    const Insets border{sides[3 % count], sides[0], sides[1 % count], sides[2 % count]};
    if (std::ranges::min(sides) < 0 || border.total().x > size.x || border.total().y > size.y)
        throw std::runtime_error("data-slice: the border does not fit the picture");
    return border;
}

float ReadPixelLimit(std::string_view tag)
{
    const std::vector<float> limit = Numbers(tag, "data-max-pixels");
    if (limit.size() > 1 || (!limit.empty() && !(limit[0] >= 1)))
        throw std::runtime_error("data-max-pixels: expected one number, 1 or more");
    return limit.empty() ? INFINITY : limit[0];
}

int NextSerial()
{
    // Atomic, so sprites made on different threads still get different numbers.
    static std::atomic<int> last{0};
    return ++last;
}

}

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file)
{
    return std::make_shared<Sprite>(file.ReadBytes());
}

// The tag is read from the member because `text` has been moved from by then. The members must
// stay declared in this order: the text is needed first, and the border is checked against the
// size.
Sprite::Sprite(std::string text)
    : svg(std::move(text)), nativeSize(ReadSize(RootTag(svg))), sliceBorder(ReadBorder(RootTag(svg), nativeSize)),
      pixelLimit(ReadPixelLimit(RootTag(svg))), serial(NextSerial())
{}

Bitmap Sprite::Rasterize(int longerSide) const
{
    return RasterizeSvg(svg, longerSide, longerSide);
}

}
