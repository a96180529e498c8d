/*
 * Each solve takes back its previous turn, measures the clamped yaw and pitch to the target in the
 * object's own space, and gives the body and the head their shares of it. Undoing first keeps
 * turns from adding up on bones that no animator rewrites.
 */
#include "engine/animation/look_at_solver.h"

#include "engine/core/object.h"
#include "engine/core/phase_roster.h"

namespace bonko {

struct LookAtSolver::System : PhaseRoster<LookAtSolver, Phase::LookAt, &LookAtSolver::Solve> {};

Vec3 LookAtSolver::headPosition() const
{
    return head ? head->position() : object().position();
}

void LookAtSolver::OnEnable()
{
    System::Join(*this);
}

void LookAtSolver::OnDisable()
{
    System::Leave(*this);
    Undo();
}

void LookAtSolver::Solve()
{
    Undo();
    if (!targetPosition || weight <= 0)
        return;

    const Vec3 way = object().InverseTransformDirection(*targetPosition - headPosition());
    const float yaw = Clamp(std::atan2(way.x, way.z) * kRadToDeg, -maxYaw, maxYaw);
    const float pitch = Clamp(std::atan2(-way.y, std::hypot(way.x, way.z)) * kRadToDeg, -maxPitch, maxPitch);

    const Quat facing = object().rotation();
    const auto turn = [&](Ref<Object> bone, float share, Turned& turned) {
        if (!bone)
            return;
        turned.from = bone->localRotation();
        // Conjugating by `facing` makes this a turn about the object's axes, however the bone's
        // own axes lie.
        bone->Rotate(facing * Euler(Vec3(pitch, yaw, 0) * (share * weight)) * glm::conjugate(facing));
        turned.to = bone->localRotation();
    };
    // The body goes first and carries the head along, so at full weight the default shares bring
    // the head to 0.2 + 0.7 = 0.9 of the angles.
    turn(body, bodyShare, bodyTurn);
    turn(head, headShare, headTurn);
}

void LookAtSolver::Undo()
{
    for (const auto& [bone, turned] : {std::pair(head, &headTurn), std::pair(body, &bodyTurn)}) {
        // A rotation that differs from the one written belongs to someone else by now and is left
        // alone. An empty `to` equals no rotation, so nothing is undone twice.
        if (bone && std::exchange(turned->to, std::nullopt) == bone->localRotation())
            bone->SetLocalRotation(turned->from);
    }
}

}
