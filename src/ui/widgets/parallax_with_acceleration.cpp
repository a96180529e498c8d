/*
 * Moves targets towards their starting positions plus a shift set by the tilt. The first frame
 * records those positions and the resting tilt; updates then turn the tilt into a shift and scale
 * it by each target's depth. Positions and targets are paired by index, so the list must not be
 * reordered or shortened afterwards.
 */
#include "ui/widgets/parallax_with_acceleration.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace bonko {

namespace {

float Against(float tilt, const Curve& response, float reach)
{
    // The curve sees only the size of the tilt. With a curve value of 0.5 and a reach of 200, a
    // positive tilt gives -100.
    const float distance = response.Evaluate(std::abs(tilt)) * reach;
    return tilt > 0 ? -distance : distance;
}

}

void ParallaxWithAcceleration::OnFirstFrame()
{
    RememberTargets();
    m_startAcceleration = m_useFixedAcceleration ? m_fixedAcceleration : Vec2(Input::acceleration());
}

void ParallaxWithAcceleration::RememberTargets()
{
    float largest = 0;
    for (const TargetParallax& target : m_listTarget)
        largest = std::max(largest, target.distance);
    for (TargetParallax& target : m_listTarget) {
        // Keeps the largest depth at 1: with a maximum of 100, distances 200 and 50 become 100 and
        // 25.
        if (largest > m_maxDistance)
            target.distance = m_maxDistance * target.distance / largest;
        m_listPositionOriginal.push_back(target.objectMove->position());
    }
}

void ParallaxWithAcceleration::UpdateAcceleration()
{
    // With a maximum of 0.2, a change of 0.1 gives 0.5.
    m_accelerationOffset = (Vec2(Input::acceleration()) - m_startAcceleration) / m_maxAccelerationOffset;
}

void ParallaxWithAcceleration::OnUpdate()
{
    UpdateAcceleration();
    const Vec3 shift(Against(m_accelerationOffset.x, m_offsetXCurve, m_maxOffsetX),
                     Against(m_accelerationOffset.y, m_offsetYCurve, m_maxOffsetY), 0);
    for (size_t i = 0; i < m_listPositionOriginal.size(); ++i) {
        const auto& [distance, target] = m_listTarget.at(i);
        const float depth = distance / m_maxDistance;
        const Vec3 goal = m_listPositionOriginal[i] + shift * (m_reverseDistanceEffect ? 1 - depth : depth);
        Vec3 velocity(0);
        target->SetPosition(SmoothDamp(target->position(), goal, velocity, m_smoothTime, Time::deltaTime()));
    }
}

}
