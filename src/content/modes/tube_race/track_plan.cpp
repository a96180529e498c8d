/*
 * Lays the track out by walking it: one Walker carries position and heading through the start run,
 * the segments and the finish run, so each stretch begins where the last one ended and in its
 * direction. Heights only fall along the way. The finish run goes into a list of its own, and its
 * first point lies one step past the last of the race path.
 */
#include "content/modes/tube_race/track_plan.h"

#include <cmath>

namespace bonko::TubeRace {
namespace {

/// One point every so many units: the path's curve smooths between them.
constexpr float kStep = 12;
/// The finish run's slope.
constexpr float kFinishDrop = 0.04f;
constexpr float kStartDrop = 0.05f;

struct Walker {
    Vec3 at;
    float yaw = 0;

    Vec3 forward() const
    {
        const float radians = yaw * kDegToRad;
        return {std::sin(radians), 0, std::cos(radians)};
    }

    /// Goes `length` while turning by `turn` degrees and dropping by `drop`, a point every step.
    void Walk(std::vector<Vec3>& points, float length, float turn, float drop)
    {
        // Rounds to whole steps, at least one, and then stretches them to fit: 40 units give 3
        // steps of 13.33.
        const int steps = std::max(1, static_cast<int>(std::round(length / kStep)));
        for (int step = 0; step < steps; ++step) {
            // Turns before moving, so 90 degrees over 3 steps heads 30, 60 and 90.
            yaw += turn / static_cast<float>(steps);
            at += forward() * (length / static_cast<float>(steps));
            at.y -= drop / static_cast<float>(steps);
            points.push_back(at);
        }
    }
};

}

TrackPlan PlanTrack(const Json& segments, Vec3 start)
{
    TrackPlan plan;
    Walker walker{start};
    plan.points.push_back(start);
    walker.Walk(plan.points, kStartRunLength, 0, kStartRunLength * kStartDrop);
    for (const Json& segment : segments.Items()) {
        if (segment.size() != 3)
            segment.Fail("should be [length, turn, drop]");
        const float length = segment[0].As<float>();
        if (length <= 0)
            segment[0].Fail("should be a length above 0");
        const float drop = segment[2].As<float>();
        if (drop < 0)
            segment[2].Fail("should not climb: the track only descends");
        walker.Walk(plan.points, length, segment[1].As<float>(), drop);
    }
    walker.Walk(plan.finishPoints, kFinishRunLength, 0, kFinishRunLength * kFinishDrop);
    return plan;
}

}
