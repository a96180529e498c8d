#include "engine/physics/simulation/link.h"

#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamics.h"

namespace bonko::physics {
namespace {

/// The share of a joint's stretch, and of its way past a limit, that the solver takes up in one step.
constexpr float kStretchRecovery = 0.3f;
constexpr float kLimitRecovery = 0.6f;
constexpr float kWidestGap = 0.02f;
/// Bullet numbers a joint's three ways to shift before its three ways to turn.
constexpr int kFirstTurn = 3;

Body* BodyOf(Ref<Rigidbody> rigidbody)
{
    return rigidbody ? rigidbody->simulated() : nullptr;
}

}

/// A ball joint with limits, whose motors stand in for the spring, the damper and the friction.
class JointConstraint : public btGeneric6DofSpring2Constraint {
public:
    JointConstraint(Solid& own, const Pose& inOwn, Solid& connected, const Pose& inConnected,
                    const JointSettings& settings)
        : btGeneric6DofSpring2Constraint(own.bullet(), connected.bullet(), ToBullet(ToLocal(own.centerOfMass(), inOwn)),
                                         ToBullet(ToLocal(connected.centerOfMass(), inConnected))),
          settings(settings)
    {
        for (int axis = 0; axis < 3; ++axis) {
            setParam(BT_CONSTRAINT_STOP_ERP, kStretchRecovery, axis);
            setParam(BT_CONSTRAINT_STOP_ERP, kLimitRecovery, kFirstTurn + axis);
            // Without this Bullet stops a fast limb dead, well short of its limit, instead of easing it there.
            setBounce(kFirstTurn + axis, -1);
            enableMotor(kFirstTurn + axis, true);
        }
    }

    /// The solver calls this first in every step, and it measures the angles.
    void getInfo1(btConstraintInfo1* info) override
    {
        // The game may change the limits at any time, but seldom does; Bullet normalises each angle it is given.
        if (!limits || limits->first != settings.minAngles || limits->second != settings.maxAngles) {
            limits.emplace(settings.minAngles, settings.maxAngles);
            setAngularLowerLimit(ToBullet(settings.minAngles * kDegToRad));
            setAngularUpperLimit(ToBullet(settings.maxAngles * kDegToRad));
        }
        btGeneric6DofSpring2Constraint::getInfo1(info);
        for (int axis = 0; axis < 3; ++axis)
            Drive(axis);
    }

private:
    /// The motor aims at the speed where spring and damper would balance, with no more than their torque. Unlike a
    /// plain torque that never overshoots, however stiff the spring or light the limb.
    void Drive(int axis)
    {
        const float pull = -settings.spring * getAngle(axis);
        const float speed = getAxis(axis).dot(m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity());
        const float resistance = settings.damping + settings.spring * Time::kPhysicsStep;
        setTargetVelocity(kFirstTurn + axis, resistance > 0 ? pull / resistance : 0);
        setMaxMotorForce(kFirstTurn + axis, std::abs(pull - resistance * speed) + settings.friction);
    }

    const JointSettings& settings;
    /// The angles, in degrees, that Bullet has been given.
    std::optional<std::pair<Vec3, Vec3>> limits;
};

Link::Link(Dynamics& dynamics, Joint& joint) : dynamics(dynamics), source(joint)
{
    const Object& anchor = joint.connectedBody()->object();
    rest = {anchor.InverseTransformPoint(joint.object().position()),
            glm::conjugate(anchor.rotation()) * joint.object().rotation()};
}

Link::~Link()
{
    Release();
}

int Link::depth() const
{
    return own ? own->depth() : 0;
}

float Link::speed() const
{
    if (!constraint)
        return 0;
    return std::max(constraint->getRigidBodyA().getLinearVelocity().length(),
                    constraint->getRigidBodyB().getLinearVelocity().length());
}

void Link::FindBodies()
{
    if (own)
        return;
    Body* first = BodyOf(source.object().Get<Rigidbody>());
    Body* second = BodyOf(source.connectedBody());
    if (!first || !second || first == second)
        return;
    own = first;
    connected = second;
    own->AddPartner(*connected);
}

void Link::Forget(const Body& body)
{
    if (own == &body || connected == &body)
        Release();
}

void Link::BeginStep()
{
    if (!own)
        return;
    if (!constraint || builtFor != own->solid().revision() + connected->solid().revision())
        Build();
    lastCenter = FromBullet(own->solid().bullet().getCenterOfMassPosition());

    // Bullet wakes the dynamic bodies of a chain together, but not from a kinematic end.
    if (constraint && !connected->isDynamic() && connected->solid().bullet().isActive())
        own->solid().bullet().activate();
}

bool Link::IsSwinging() const
{
    return constraint && own->isDynamic() && own->solid().bullet().isActive();
}

void Link::KeepOutOfWalls()
{
    if (!IsSwinging() || own->solid().parts().empty())
        return;
    dynamics.KeepCenterOutside(own->solid(), lastCenter);
    lastCenter = FromBullet(own->solid().bullet().getCenterOfMassPosition());
}

void Link::CloseGap()
{
    if (!IsSwinging())
        return;
    btRigidBody& limb = own->solid().bullet();
    const btVector3 socket =
        connected->solid().bullet().getWorldTransform() * constraint->getFrameOffsetB().getOrigin();
    const btVector3 gap = socket - limb.getWorldTransform() * constraint->getFrameOffsetA().getOrigin();
    if (gap.length() <= kWidestGap)
        return;
    limb.translate(gap * (1 - kWidestGap / gap.length()));
    KeepOutOfWalls();
}

void Link::Build()
{
    DropConstraint();
    if (!own->isDynamic() && !connected->isDynamic())
        return;
    const Pose inConnected{rest.position * connected->object().worldScale(), rest.rotation};
    constraint =
        std::make_unique<JointConstraint>(own->solid(), Pose{}, connected->solid(), inConnected, source.settings);
    dynamics.addConstraint(constraint.get());
    builtFor = own->solid().revision() + connected->solid().revision();
    own->solid().bullet().activate();
    connected->solid().bullet().activate();
}

void Link::DropConstraint()
{
    if (constraint)
        dynamics.removeConstraint(constraint.get());
    constraint.reset();
}

void Link::Release()
{
    DropConstraint();
    if (own)
        own->RemovePartner(*connected);
    own = nullptr;
    connected = nullptr;
}

}
