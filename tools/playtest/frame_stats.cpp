/*
 * Gathers the cost of frames and scene builds and writes it out as one line of JSON. The Add
 * methods keep every timing for the percentiles, but only the highest value of most other figures.
 * Report adds the object count and memory as they are at the time of the call. It resets nothing;
 * a fresh start needs a new object.
 */
#include "playtest/frame_stats.h"

#include "engine/core/scenes.h"
#include "engine/platform/memory.h"

namespace bonko::playtest {
namespace {

// Takes a copy because nth_element reorders it. With 200 samples, 99 percent picks index 198 of
// the sorted order. The percentage must stay below 100, or the place would be the end.
float Percentile(std::vector<float> samples, size_t percent)
{
    if (samples.empty())
        return 0;
    const auto place = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() * percent / 100);
    std::ranges::nth_element(samples, place);
    return *place;
}

double Megabytes(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1 << 20);
}

}

void FrameStats::AddUpdate(double milliseconds)
{
    updates.push_back(static_cast<float>(milliseconds));
    highestResidentMegabytes = std::max(highestResidentMegabytes, Megabytes(ResidentBytes()));
}

void FrameStats::AddDraw(const DrawStats& draw)
{
    draws.push_back(static_cast<float>(draw.milliseconds));
    mostDrawCalls = std::max(mostDrawCalls, draw.drawCalls);
    mostTriangles = std::max(mostTriangles, draw.triangles);
    // Live resource counts are reported from this latest frame, not as peaks.
    lastDraw = draw;
}

void FrameStats::AddSceneBuild(float milliseconds)
{
    ++scenesBuilt;
    longestSceneBuild = std::max(longestSceneBuild, milliseconds);
}

std::string FrameStats::Report() const
{
    const HeapFigures heap = MeasureHeap();
    // Doubled braces print as single ones. Arguments match the fields by position, so both must
    // change together.
    return fmt::format(
        R"({{"frames": {}, "updateMsMedian": {:.4f}, "updateMsP99": {:.4f}, "drawMsMedian": {:.2f}, )"
        R"("drawCalls": {}, "triangles": {}, "scenesBuilt": {}, "sceneBuildMs": {:.1f}, )"
        R"("objects": {}, "rssMb": {:.1f}, "rssHighestMb": {:.1f}, "heapLiveMb": {:.1f}, "heapHeldMb": {:.1f}, )"
        R"("glTextures": {}, "glBuffers": {}, "glPrograms": {}, "glProgramsCompiled": {}, "textureMb": {:.1f}}})",
        updates.size(), Percentile(updates, 50), Percentile(updates, 99), Percentile(draws, 50), mostDrawCalls,
        mostTriangles, scenesBuilt, longestSceneBuild, Scenes::objectCount(), Megabytes(ResidentBytes()),
        highestResidentMegabytes, Megabytes(heap.live), Megabytes(heap.held), lastDraw.liveTextures,
        lastDraw.liveBuffers, lastDraw.livePrograms, lastDraw.compiledPrograms, lastDraw.textureMegabytes);
}

}
