#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

/// Conveniences on an object's direct children and on its facing.
namespace bonko::TransformExtension {

/// At the end of the frame.
void DestroyAllChild(Object& trans);
void DestroyAllChildImmediate(Object& trans);
void SetActiveAllChild(Object& trans, bool value);
/// The first `number` children; all of them for 0 or less.
void SetActiveChild(Object& trans, bool value, int number);
void SetLocalScaleAllChild(Object& trans, Vec3 value);
/// Shuffles the children; not every order is equally likely.
void RandomChildSiblingIndex(Object& trans);
int CountChildActiveSelf(const Object& trans);
void Foreach(Object& trans, const std::function<void(int index, Object& child)>& action);

/// These mirror a sprite by turning it, never by scaling: left for right, and up for down.
void FlipX(Object& trans);
void FlipY(Object& trans);
/// Whether its right axis points to the side, along world x, that the target is on.
bool IsXLookAt(const Object& trans, const Object& target);
void SetXLookAt(Object& trans, const Object& target);
/// Points its right axis along a direction of the x-y plane. One that is mirrored stays so.
void RightLookAt2D(Object& trans, Vec2 direction);

/// These search in sibling order, depth first. Without `includeDeActive` they skip a child that is switched off,
/// and all below it.
void GetAllChildRecursive(const Object& parent, bool includeDeActive, std::vector<Ref<Object>>& listResult);
Ref<Object> FindChild_StartWithName(const Object& parent, std::string_view childName, bool includeDeActive);
std::vector<Ref<Object>> FindAllChild_StartWithName(const Object& parent, std::string_view childName,
                                                    bool includeDeActive);
Ref<Object> FindChildRecursive_StartWithName(const Object& parent, std::string_view childName, bool includeDeActive);
void FindAllChildRecursive_StartWithName(const Object& parent, std::string_view childName, bool includeDeActive,
                                         std::vector<Ref<Object>>& listResult);

}
