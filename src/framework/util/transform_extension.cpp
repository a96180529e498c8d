/*
 * Works on an object's direct children, its subtree and the way it faces. `Foreach`, the immediate
 * destroy and the name searches go over a copied list of references. The searches for one child
 * gather every match and hand back the first, or null. The flips and `SetXLookAt` work out a world
 * direction and leave the turn to `PointAxis`, which replaces the whole rotation.
 */
#include "framework/util/transform_extension.h"

#include "base/random.h"

namespace bonko::TransformExtension {
namespace {

/// Closer to opposite than this, two directions no longer say which way to turn.
constexpr float kHalfTurnDegrees = 179.9f;

/// A copy, for loops whose hooks may change the tree.
std::vector<Ref<Object>> ChildrenOf(const Object& parent, bool includeDeActive = true)
{
    std::vector<Ref<Object>> children;
    for (Object* child : parent.children()) {
        if (includeDeActive || child->activeSelf())
            children.emplace_back(child);
    }
    return children;
}

void PointAxis(Object& trans, Vec3 axis, Vec3 direction, Vec3 halfTurnAxis)
{
    // Between opposite directions the shortest turn has no single axis. The caller's axis settles
    // it, so a sprite flipped from right to left turns about up and does not land upside down.
    const bool opposite = Angle(axis, direction) > kHalfTurnDegrees;
    trans.SetRotation(opposite ? AngleAxis(180, halfTurnAxis) : FromToRotation(axis, direction));
}

Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects)
{
    return objects.empty() ? nullptr : objects.front();
}

}

void DestroyAllChild(Object& trans)
{
    // The live list will do here, since the children stay in it until the end of the frame.
    for (Object* child : trans.children())
        Destroy(child);
}

void DestroyAllChildImmediate(Object& trans)
{
    for (const Ref<Object>& child : ChildrenOf(trans))
        DestroyNow(child);
}

void SetActiveAllChild(Object& trans, bool value)
{
    SetActiveChild(trans, value, 0);
}

void SetActiveChild(Object& trans, bool value, int number)
{
    Foreach(trans, [=](int index, Object& child) {
        if (number <= 0 || index < number)
            child.SetActive(value);
    });
}

void SetLocalScaleAllChild(Object& trans, Vec3 value)
{
    for (Object* child : trans.children())
        child->SetLocalScale(value);
}

void RandomChildSiblingIndex(Object& trans)
{
    const int count = trans.childCount();
    for (int index = 0; index < count; ++index)
        trans.child(index).SetSiblingIndex(Random().Range(0, count));
}

int CountChildActiveSelf(const Object& trans)
{
    return static_cast<int>(std::ranges::count_if(trans.children(), &Object::activeSelf));
}

void Foreach(Object& trans, const std::function<void(int, Object&)>& action)
{
    int index = 0;
    for (const Ref<Object>& child : ChildrenOf(trans)) {
        // A child destroyed by an earlier call is passed over and uses up no index, so the indices
        // have no gaps.
        if (child)
            action(index++, *child);
    }
}

void FlipX(Object& trans)
{
    PointAxis(trans, kRight, trans.right() * Vec3(-1, 1, 1), kUp);
}

void FlipY(Object& trans)
{
    PointAxis(trans, kUp, trans.up() * Vec3(1, -1, 1), kRight);
}

bool IsXLookAt(const Object& trans, const Object& target)
{
    // Equal signs give a positive product: a right axis with x of -1 and a target 3 to the left
    // make 3, which is true. A target straight above or below also counts as looked at.
    return trans.right().x * (target.position().x - trans.position().x) >= 0;
}

void SetXLookAt(Object& trans, const Object& target)
{
    // For a level object with the target 3 to its left this is (-3, 0, 0), opposite to right, so
    // `PointAxis` makes its half turn about up.
    PointAxis(trans, kRight, {target.position().x - trans.position().x, trans.right().y, 0}, kUp);
}

void RightLookAt2D(Object& trans, Vec2 direction)
{
    const float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    // The half turn about x keeps a mirrored sprite upright: for straight left the angle is 180,
    // its right axis ends at (-1, 0, 0) and its up axis still points up.
    trans.SetLocalEulerAngles(trans.right().x < 0 ? Vec3(180, 0, -angle) : Vec3(0, 0, angle));
}

void GetAllChildRecursive(const Object& parent, bool includeDeActive, std::vector<Ref<Object>>& listResult)
{
    FindAllChildRecursive_StartWithName(parent, "", includeDeActive, listResult);
}

Ref<Object> FindChild_StartWithName(const Object& parent, std::string_view childName, bool includeDeActive)
{
    return FirstOf(FindAllChild_StartWithName(parent, childName, includeDeActive));
}

std::vector<Ref<Object>> FindAllChild_StartWithName(const Object& parent, std::string_view childName,
                                                    bool includeDeActive)
{
    std::vector<Ref<Object>> found = ChildrenOf(parent, includeDeActive);
    std::erase_if(found, [&](const Ref<Object>& child) { return !child->name.starts_with(childName); });
    return found;
}

Ref<Object> FindChildRecursive_StartWithName(const Object& parent, std::string_view childName, bool includeDeActive)
{
    std::vector<Ref<Object>> found;
    FindAllChildRecursive_StartWithName(parent, childName, includeDeActive, found);
    return FirstOf(found);
}

void FindAllChildRecursive_StartWithName(const Object& parent, std::string_view childName, bool includeDeActive,
                                         std::vector<Ref<Object>>& listResult)
{
    for (const Ref<Object>& child : ChildrenOf(parent, includeDeActive)) {
        if (child->name.starts_with(childName))
            listResult.push_back(child);
        // Goes down whether or not the child's own name matched, and adds each match before those
        // below it.
        FindAllChildRecursive_StartWithName(*child, childName, includeDeActive, listResult);
    }
}

}
