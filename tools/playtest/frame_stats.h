#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_stats.h"

namespace bonko::playtest {

/// What a stretch of frames cost.
class FrameStats {
public:
    /// Also notes the resident memory at the end of the frame: a reading at the end of a stretch misses the highs
    /// within it.
    void AddUpdate(double milliseconds);
    void AddDraw(const DrawStats& draw);
    void AddSceneBuild(float milliseconds);

    /// One line of JSON, with the present object count and memory.
    std::string Report() const;

private:
    std::vector<float> updates;
    std::vector<float> draws;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    /// The frame drawn last.
    DrawStats lastDraw;
    double highestResidentMegabytes = 0;
    int scenesBuilt = 0;
    float longestSceneBuild = 0;
};

}
