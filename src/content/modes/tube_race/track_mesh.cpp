#include "content/modes/tube_race/track_mesh.h"

#include <array>

#include "content/modes/tube_race/track_plan.h"
#include "engine/core/object.h"
#include "engine/paths/spline_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/triangle_soup.h"
#include "engine/render/static_scenery.h"
#include "engine/render/triangle_batch.h"
#include "modes/tube_race/track_surface.h"

namespace bonko::TubeRace {
namespace {

/// A cross-section every so many units along the path.
constexpr float kRowSpacing = 5;
/// Rows drawn as one piece, so that what is out of sight is skipped.
constexpr int kRowsPerPiece = 20;
constexpr int kInsideColumns = 12;
/// The shell's thickness under the riding surface.
constexpr float kShell = 0.7f;
/// Stripes across the track, one every so many units: they show the speed.
constexpr float kStripeLength = 9;

float FloorHeight(float x)
{
    return x * x / kCurvature - kPathAboveFloor;
}

struct SectionPoint {
    Vec2 at;
    bool inside;
    Color color;
};

/// Around the shell: the riding surface from the left rim to the right, the right lip, the underside back, the left
/// lip, and the first point again.
std::vector<SectionPoint> CrossSection(const TrackColors& colors)
{
    std::vector<SectionPoint> section;
    for (int column = 0; column <= kInsideColumns; ++column) {
        const float x = -kTubeHalfWidth + 2 * kTubeHalfWidth * static_cast<float>(column) / kInsideColumns;
        section.push_back({{x, FloorHeight(x)}, true, colors.inside});
    }
    const float rimY = FloorHeight(kTubeHalfWidth);
    const std::array<Vec2, 3> lip{
        {{kTubeHalfWidth + 0.3f, rimY + 0.25f}, {kTubeHalfWidth + 0.7f, rimY}, {kTubeHalfWidth + 0.6f, rimY - 0.5f}}};
    for (const Vec2 point : lip)
        section.push_back({point, false, colors.rim});
    constexpr int kOutsideColumns = 5;
    const float outer = kTubeHalfWidth + 0.4f;
    for (int column = 1; column < kOutsideColumns; ++column) {
        const float x = outer - 2 * outer * static_cast<float>(column) / kOutsideColumns;
        section.push_back({{x, FloorHeight(x * kTubeHalfWidth / outer) - kShell}, false, colors.outside});
    }
    for (auto point = lip.rbegin(); point != lip.rend(); ++point)
        section.push_back({{-point->x, point->y}, false, colors.rim});
    section.push_back(section.front());
    return section;
}

struct Frame {
    Vec3 origin;
    Vec3 right;
    float along;
};

/// The path's point and its level sideways axis at each row.
std::vector<Frame> Frames(const SplinePath& path)
{
    std::vector<Frame> frames;
    const float length = path.length();
    const int rows = std::max(2, static_cast<int>(length / kRowSpacing) + 1);
    for (int row = 0; row < rows; ++row) {
        const float distance = length * static_cast<float>(row) / static_cast<float>(rows - 1);
        const float yaw = EulerAngles(path.RotationAt(distance, EndOfPath::Stop)).y * kDegToRad;
        frames.push_back({path.PointAt(distance, EndOfPath::Stop), {std::cos(yaw), 0, -std::sin(yaw)}, distance});
    }
    return frames;
}

Vec3 Place(const Frame& frame, Vec2 at)
{
    return frame.origin + frame.right * at.x + kUp * at.y;
}

Geometry ShellPiece(std::span<const Frame> frames, const std::vector<SectionPoint>& section)
{
    Geometry piece;
    for (const Frame& frame : frames)
        for (size_t column = 0; column < section.size(); ++column) {
            MeshVertex vertex;
            vertex.position = Place(frame, section[column].at);
            vertex.uv = {static_cast<float>(column), frame.along / kStripeLength};
            vertex.color = ToRgba8(section[column].color);
            piece.vertices.push_back(vertex);
        }
    piece.Stitch(0, static_cast<int>(frames.size()), static_cast<int>(section.size()));
    piece.ComputeNormals();
    return piece;
}

TriangleSoup RidingSurface(const std::vector<Frame>& frames)
{
    TriangleSoup soup;
    const auto columns = static_cast<std::uint32_t>(kInsideColumns + 1);
    for (const Frame& frame : frames)
        for (std::uint32_t column = 0; column < columns; ++column) {
            const float x = -kTubeHalfWidth + 2 * kTubeHalfWidth * static_cast<float>(column) / kInsideColumns;
            soup.vertices.push_back(Place(frame, {x, FloorHeight(x)}));
        }
    for (std::uint32_t row = 0; row + 1 < frames.size(); ++row)
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t a = row * columns + column;
            const std::uint32_t b = a + columns;
            soup.indices.insert(soup.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return soup;
}

}

void BuildTrack(Object& parent, StaticScenery& scenery, const SplinePath& path, const TrackColors& colors)
{
    const std::vector<Frame> frames = Frames(path);
    const std::vector<SectionPoint> section = CrossSection(colors);
    // The shell is closed and wound outwards all round, so its back faces are never the ones in sight.
    Material shell;
    shell.pattern = {.kind = Pattern::Kind::Lines, .color = colors.stripes, .width = {0, 0.5f}};
    for (size_t first = 0; first + 1 < frames.size(); first += kRowsPerPiece) {
        const size_t count = std::min<size_t>(kRowsPerPiece + 1, frames.size() - first);
        scenery.Add(ShellPiece(std::span(frames).subspan(first, count), section), shell);
    }
    Object& surface = parent.AddChild("trackSurface");
    surface.layer = kTrackLayer;
    surface.Add<MeshCollider>(RidingSurface(frames));
}

}
