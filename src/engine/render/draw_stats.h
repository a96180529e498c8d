#pragma once

namespace bonko {

/// What one frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Wall time from the start of drawing to the end of rasterising.
    double milliseconds = 0;
};

}
