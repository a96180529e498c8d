#include "engine/gui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace bonko {
namespace {

constexpr float kFar = 1e12f;

/// The exact squared distance transform of one row or column: the lower envelope of a parabola per sample.
class LineTransform {
public:
    explicit LineTransform(int longest) : heights(longest), apexes(longest), starts(longest + 1) {}

    void Apply(float* line, int length, int stride)
    {
        for (int i = 0; i < length; ++i)
            heights[i] = line[i * stride];
        BuildEnvelope(length);
        for (int i = 0, parabola = 0; i < length; ++i) {
            while (starts[parabola + 1] < float(i))
                ++parabola;
            const int apex = apexes[parabola];
            line[i * stride] = heights[apex] + float((i - apex) * (i - apex));
        }
    }

private:
    void BuildEnvelope(int length)
    {
        int last = 0;
        apexes[0] = 0;
        starts[0] = -kFar;
        for (int i = 1; i < length; ++i) {
            float start = Crossing(apexes[last], i);
            while (start <= starts[last])
                start = Crossing(apexes[--last], i);
            apexes[++last] = i;
            starts[last] = start;
        }
        starts[last + 1] = kFar;
    }

    float Crossing(int a, int b) const { return (heights[b] - heights[a] + float(b * b - a * a)) / float(2 * (b - a)); }

    std::vector<float> heights;
    std::vector<int> apexes;
    std::vector<float> starts;
};

void TransformGrid(std::vector<float>& grid, int width, int height)
{
    LineTransform transform(std::max(width, height));
    for (int x = 0; x < width; ++x)
        transform.Apply(&grid[x], height, width);
    for (int y = 0; y < height; ++y)
        transform.Apply(&grid[y * width], width, 1);
}

/// A partly covered pixel has the edge inside it, as far from its centre as its coverage is from a half.
float SquaredDistanceToShape(int coverage)
{
    const float gap = std::max(0.0f, 0.5f - float(coverage) / 255);
    return coverage == 0 ? kFar : gap * gap;
}

}

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width, int height)
{
    std::vector<float> toShape(coverage.size());
    std::vector<float> toBackground(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        toShape[i] = SquaredDistanceToShape(coverage[i]);
        toBackground[i] = SquaredDistanceToShape(255 - coverage[i]);
    }
    TransformGrid(toShape, width, height);
    TransformGrid(toBackground, width, height);

    std::vector<float> distances(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i)
        distances[i] = std::sqrt(toBackground[i]) - std::sqrt(toShape[i]);
    return distances;
}

}
