/*
 * Moves the rig in its own phase. `Step` takes up a pose that something else gave the object, lets
 * `Follow` place it, aims from that new place, writes the result back and hands the shake to the
 * camera. The shake never enters `steady`, so it does not feed into the next step.
 */
#include "engine/animation/camera_rig.h"

#include "engine/core/object.h"
#include "engine/core/phase_roster.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace bonko {
namespace {

/// The share of a lag that is left after one damping time.
constexpr float kLagLeft = 0.01f;

/// Smooth, within -1..1 on each axis, and slow to repeat: two waves whose rates do not divide each other.
Vec3 Wobble(float phase, Vec3 rates)
{
    const Vec3 angles = rates * (2 * kPi * phase);
    return glm::sin(angles) * 0.6f + glm::sin(angles * 1.73f + rates) * 0.4f;
}

}

struct CameraRig::System : PhaseRoster<CameraRig, Phase::CameraRig, &CameraRig::Step> {};

void CameraRig::OnEnable()
{
    System::Join(*this);
    Snap();
}

void CameraRig::OnDisable()
{
    System::Leave(*this);
    if (const Ref<Camera> camera = object().Get<Camera>())
        camera->shake = Vec2(0);
}

void CameraRig::Step()
{
    // Whoever moves the object between two steps has the say in what the rig leaves alone.
    if (writtenLocal != object().localPose())
        steady = object().pose();

    if (follow)
        steady.position = Follow();
    if (lookAt) {
        const Vec3 way = lookAt->drawPosition() + FrameOf(*lookAt) * lookOffset - steady.position;
        const Vec3 up = follow && body.frame == Frame::Target ? anchor.rotation * kUp : kUp;
        if (way != Vec3(0))
            steady.rotation = Slerp(steady.rotation, LookRotation(way, up), CatchUp(aimDamping));
    }
    // Stays set while there is nothing to follow or look at, so a rig that gets its first target
    // late still jumps to it.
    snapping = !follow && !lookAt;

    object().SetPose(steady);
    // Compared with the local pose at the next step. As it is local, a parent that moves does not
    // count as the object being moved, and `steady` is kept.
    writtenLocal = object().localPose();
    if (const Ref<Camera> camera = object().Get<Camera>())
        camera->shake = Shake();
}

Quat CameraRig::FrameOf(const Object& target) const
{
    if (body.frame == Frame::World)
        return kNoRotation;
    const Quat rotation = target.drawRotation();
    // Flattening the forward direction leaves the heading alone, so a target that pitches or rolls
    // does not tilt the offset.
    return body.frame == Frame::Target ? rotation : LookRotation(ProjectOnPlane(rotation * kForward, kUp));
}

float CameraRig::CatchUp(float damping) const
{
    // Independent of the frame rate: with a damping of 0.5, a step of 0.25 s closes 1 - 0.01^0.5 =
    // 0.9 of a lag, and a second one brings that to 0.99.
    return snapping || damping <= 0 ? 1 : 1 - std::pow(kLagLeft, Time::deltaTime() / damping);
}

Vec3 CameraRig::Follow()
{
    anchor.rotation = Slerp(anchor.rotation, FrameOf(*follow), CatchUp(body.yawDamping));
    // Turned into the anchor's frame, so that each damping works along an axis of that frame and
    // not of the world.
    const Vec3 lag = glm::conjugate(anchor.rotation) * (follow->drawPosition() - anchor.position);
    const Vec3 shares{CatchUp(body.damping.x), CatchUp(body.damping.y), CatchUp(body.damping.z)};
    anchor.position += anchor.rotation * (lag * shares);
    return anchor.position + anchor.rotation * body.followOffset;
}

Vec2 CameraRig::Shake()
{
    if (noise.amplitudeGain == 0) {
        noisePhase = 0;
        return Vec2(0);
    }
    noisePhase += noise.frequency * Time::deltaTime();
    return Vec2(Wobble(noisePhase, {0.97f, 0.71f, 1.19f})) * noise.amplitude * noise.amplitudeGain;
}

}
