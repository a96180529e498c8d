#pragma once

#include "engine/render/ribbon.h"

#include <deque>

namespace bonko {

/// Leaves a band behind its object. The start is at the object, the end where the band runs out of time.
class TrailRenderer : public Ribbon {
public:
    /// How long a piece of it lasts, in scaled time.
    float seconds = 0.5f;
    /// How far the object moves before a new piece begins.
    float minVertexDistance = 0.1f;
    /// While false it leaves a gap; what is there already fades as usual.
    bool emitting = true;

    /// Removes it at once, as after a teleport. Being disabled does too.
    void Clear() { marks.clear(); }
    int positionCount() const { return int(marks.size()); }

    void Draw(DrawList& list) override;

private:
    struct System;
    struct Mark {
        Vec3 position{0};
        double time = 0;
        /// No band joins it to the mark before.
        bool afterGap = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    /// Oldest first. While it is emitting, the last one follows the object.
    std::deque<Mark> marks;
    bool wasEmitting = false;
    TriangleBatch batch;
};

}
