#include "content/character/ragdoll.h"

#include "engine/core/data_file.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace bonko {
namespace {

struct Limb {
    std::string bone;
    float mass;
    /// The centres of the capsule's two ends, in the bone's space.
    Vec3 from;
    Vec3 to;
    float radius;
    JointSettings joint;
};

Limb ReadLimb(const Json& json, const Json& style)
{
    json.AllowOnly({"bone", "mirror", "mass", "from", "to", "radius", "minAngles", "maxAngles"});
    const auto bone = json["bone"].As<std::string>();
    const Vec3 resistance = style["joints"][bone].Or(Vec3{0});
    return {.bone = bone,
            .mass = json["mass"].As<float>(),
            .from = json["from"].As<Vec3>(),
            .to = json["to"].As<Vec3>(),
            .radius = json["radius"].As<float>(),
            .joint = {json["minAngles"].As<Vec3>(), json["maxAngles"].As<Vec3>(), resistance[0], resistance[1],
                      resistance[2]}};
}

/// Flips the limb's axes by `axes` (each 1 or -1); a turn about an axis reverses when it flips an odd number of the
/// others, as `angles` says.
Limb Flipped(Limb limb, Vec3 axes, Vec3 angles)
{
    limb.from *= axes;
    limb.to *= axes;
    const Vec3 a = limb.joint.minAngles * angles;
    const Vec3 b = limb.joint.maxAngles * angles;
    limb.joint.minAngles = glm::min(a, b);
    limb.joint.maxAngles = glm::max(a, b);
    return limb;
}

Limb Mirrored(Limb limb)
{
    if (limb.bone.ends_with("_L"))
        limb.bone.back() = 'R';
    // A mirror across x keeps turns about x and reverses the others.
    return Flipped(std::move(limb), {-1, 1, 1}, {1, -1, -1});
}

/// A half turn about y reverses x and z, and turns about them.
Limb Faced(Limb limb, DollFacing facing)
{
    return facing == DollFacing::PlusZ ? limb : Flipped(std::move(limb), {-1, 1, -1}, {-1, 1, -1});
}

Rigidbody& AddFlesh(Object& object, const Limb& limb, const Json& style)
{
    const Vec3 span = limb.to - limb.from;
    auto& collider = object.Add<CapsuleCollider>(limb.radius, glm::length(span) + 2 * limb.radius,
                                                 limb.from + span / 2.0f, span == Vec3{0} ? kUp : span);
    collider.friction = style["friction"].As<float>();
    collider.rollingFriction = style["rollingFriction"].Or(0.0f);

    auto& body = object.Add<Rigidbody>();
    body.mass = limb.mass;
    body.drag = style["drag"].As<float>();
    body.angularDrag = style["angularDrag"].As<float>();
    return body;
}

Object& AddLimb(Object& doll, const Limb& limb, const Json& style)
{
    Object& bone = doll.Descendant(limb.bone);
    AddFlesh(bone, limb, style);
    auto& joint = bone.Add<Joint>();
    joint.settings = limb.joint;
    joint.SetConnectedBody(bone.parent()->GetInParent<Rigidbody>(Search::IncludeInactive));
    return bone;
}

/// Makes the doll's own object the torso, with its origin at the torso's centre.
Rigidbody& AddLooseTorso(Object& doll, Limb torso, const Json& style)
{
    const Vec3 middle = (torso.from + torso.to) / 2.0f;
    const Vec3 belly = doll.InverseTransformPoint(doll.Descendant(torso.bone).TransformPoint(middle));
    doll.SetPosition(doll.TransformPoint(belly));
    for (Object* child : doll.children())
        child->SetLocalPosition(child->localPosition() - belly);

    torso.from -= middle;
    torso.to -= middle;
    Rigidbody& body = AddFlesh(doll, torso, style);
    body.frozenPosition = {.z = true};
    // Free to pitch, he would mostly lie end-on to the camera, with only his scalp or his soles to see.
    body.frozenRotation = {.x = true, .y = true};
    return body;
}

}

Ragdoll AddRagdoll(Object& doll, RagdollStyle kind, const std::string& tag, DollFacing facing)
{
    const Json tuning = DataFile::Read("character/ragdoll");
    const Json style = tuning[kind == RagdollStyle::Anchored ? "anchored" : "loose"];
    const Limb torso = Faced(ReadLimb(tuning["torso"], style), facing);

    Ragdoll ragdoll;
    if (kind == RagdollStyle::Anchored) {
        ragdoll.root = doll.Add<Rigidbody>();
        ragdoll.root->SetKinematic(true);
        ragdoll.limbs.push_back(AddLimb(doll, torso, style));
    } else {
        ragdoll.root = AddLooseTorso(doll, torso, style);
        ragdoll.limbs.push_back(doll);
    }

    for (const Json& json : tuning["limbs"].Items()) {
        const Limb limb = Faced(ReadLimb(json, style), facing);
        ragdoll.limbs.push_back(AddLimb(doll, limb, style));
        if (json["mirror"].Or(false))
            ragdoll.limbs.push_back(AddLimb(doll, Mirrored(limb), style));
    }

    for (const Ref<Object>& limb : ragdoll.limbs) {
        limb->tag = tag;
        limb->layer = doll.layer;
    }
    return ragdoll;
}

}
