/*
 * Keeps both names of a volume channel together in one switch, from which each public lookup takes
 * the one it needs.
 */
#include "ui/audio/volume_type.h"

#include <stdexcept>

#include <fmt/core.h>

namespace bonko::inline Vorlan::inline AudioSystem {
namespace {

struct ChannelNames {
    std::string_view mixerParameter;
    std::string_view saveKey;
};

ChannelNames NamesOf(VolumeType type)
{
    switch (type) {
    case VolumeType::Music: return {"Music", "musicVolume"};
    case VolumeType::SFX: return {"SFX", "sfxVolume"};
    case VolumeType::UI: return {"UI", "uiVolume"};
    }
    // Reached by a value with no case above, such as an integer cast to the enum or a channel
    // added without its names.
    throw std::invalid_argument(fmt::format("Chưa thêm VolumeType vào dict: {}", static_cast<int>(type)));
}

}

std::string_view VolumeTypeUtility::ToFloatFieldInAudioMixer(VolumeType type)
{
    return NamesOf(type).mixerParameter;
}

std::string_view VolumeTypeUtility::ToKeyInSaveGame(VolumeType type)
{
    return NamesOf(type).saveKey;
}

}
