#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_stats.h"

namespace bonko::playtest {

/// What a stretch of frames cost.
class FrameStats {
public:
    void AddUpdate(double milliseconds) { updates.push_back(static_cast<float>(milliseconds)); }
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
    int scenesBuilt = 0;
    float longestSceneBuild = 0;
};

}
