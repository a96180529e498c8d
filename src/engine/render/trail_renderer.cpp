/*
 * Records where an object has been as a queue of timed marks and draws them as fading bands. One
 * hook in the effects phase advances the trails that are enabled: old marks leave at the front,
 * and the newest follows the object at the back. `Draw` turns the marks into points by age and
 * starts a new band at each gap.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/roster.h"

namespace bonko {

struct TrailRenderer::System {
    PhaseHook hook{Phase::Effects, [] {
                       for (TrailRenderer* trail : Roster<TrailRenderer>::all())
                           trail->Advance();
                   }};
};

void TrailRenderer::OnEnable()
{
    Ribbon::OnEnable();
    Global<System>();
    Roster<TrailRenderer>::Join(*this);
}

void TrailRenderer::OnDisable()
{
    Roster<TrailRenderer>::Leave(*this);
    Ribbon::OnDisable();
    // With no marks left, the next `Advance` counts as resuming, so no band reaches across the
    // time spent disabled.
    Clear();
}

void TrailRenderer::Advance()
{
    const double now = Time::preciseTime();
    // An expired mark stays until the next has expired too, so that the tail can shrink smoothly towards that one.
    const auto expired = [&](std::size_t i) { return now - marks[i].time > seconds; };
    while (!marks.empty() && expired(0) && (marks.size() == 1 || marks[1].afterGap || expired(1)))
        marks.pop_front();

    // The exchange comes first so that `wasEmitting` is also updated in frames that return below.
    const bool resuming = !std::exchange(wasEmitting, emitting) || marks.empty();
    if (!emitting)
        return;
    const Mark here{object().drawPosition(), now, resuming};
    // With a distance of 0.1 and marks at 0 and 0.06, an object at 0.12 moves the last mark there.
    // The next move adds a mark, as that piece is now long enough.
    const bool headIsShort = !resuming && marks.size() > 1 && !marks.back().afterGap &&
                             glm::distance(marks.back().position, marks[marks.size() - 2].position) < minVertexDistance;
    // A resting object does not renew its last mark, so the trail runs out.
    if (!resuming && here.position == marks.back().position)
        return;
    if (headIsShort)
        marks.back() = here;
    else
        marks.push_back(here);
}

void TrailRenderer::Draw(DrawList& list)
{
    batch.Clear();
    std::vector<Point> band;
    const auto finishBand = [&] {
        // Cuts the tail where its age is exactly 1: between ages 1.2 and 0.8 that is halfway.
        if (band.size() > 1 && band[0].along > 1) {
            band[0].position = Lerp(band[0].position, band[1].position, InverseLerp(band[0].along, band[1].along, 1));
            band[0].along = 1;
        }
        AddBand(batch, band, false);
        band.clear();
    };
    for (const Mark& mark : marks) {
        if (mark.afterGap)
            finishBand();
        const float age = float(Time::preciseTime() - mark.time) / std::max(seconds, 1e-4f);
        band.push_back({mark.position, age, NormalAt(mark.position, list)});
    }
    finishBand();
    Submit(batch, list);
}

}
