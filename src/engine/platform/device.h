#pragma once

#include <string>
#include <string_view>

#include "base/file.h"
#include "engine/core/event.h"

namespace bonko {

enum class Haptic {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The machine that the game runs on.
namespace Device {

/// Where the save, the key-value store and the log live: `$XDG_DATA_HOME/bonko` unless set.
Path dataFolder();
void SetDataFolder(Path folder);

/// 32 hexadecimal digits that stay the same from run to run. They are kept in the data folder, so that a save that
/// is copied to another machine still opens.
std::string id();
std::string_view productName();
std::string_view version();
/// Of the display, in hertz; 60 when there is none.
int refreshRate();

/// Hands a link to the system, never through a shell. An empty one is ignored.
void OpenLink(std::string_view link);
std::string clipboard();
void SetClipboard(std::string_view text);
/// Rumbles, where there is something that can.
void PlayHaptic(Haptic preset);

// What a run without a window does instead of the above is nothing, so these are how a test sees it.
Event<std::string_view>& onLinkOpened();
Event<Haptic>& onHaptic();

}

}
