/*
 * Holds the tags by which the prototype's code looks up and recognises scene objects; each text
 * must match the scenes exactly, odd spellings included.
 */
#pragma once

#include <string_view>

namespace bonko::prototype {

// The prototype scenes find one another's pieces by these tags.
inline constexpr std::string_view kGroundTag = "groud";
inline constexpr std::string_view kBodyTag = "body";
// Several objects can carry this one; atkTank picks its aim by name among them.
inline constexpr std::string_view kPlayerPointTag = "playerPoint";
inline constexpr std::string_view kGameManageTag = "gameManage";
inline constexpr std::string_view kMainCameraTag = "MainCamera";
inline constexpr std::string_view kTankTag = "atkTank";
inline constexpr std::string_view kTankPointTag = "tankPoint";
inline constexpr std::string_view kCoinPointTag = "coinPoint";
inline constexpr std::string_view kAutoFireButtonTag = "btnAutoFire";
inline constexpr std::string_view kWeaponButtonTag = "btnAtkObj";
inline constexpr std::string_view kWeaponTag = "weapon";

}
