#pragma once

#include <string_view>

namespace bonko::inline Vorlan::inline AudioSystem {

/// The volume channels that the player can set.
enum class VolumeType { Music, SFX, UI };

/// Both throw for a value outside the enum.
namespace VolumeTypeUtility {

/// The mixer parameter of a channel.
std::string_view ToFloatFieldInAudioMixer(VolumeType type);
std::string_view ToKeyInSaveGame(VolumeType type);

}

}
