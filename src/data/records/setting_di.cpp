/*
 * Reads and writes two switches in the save. Haptic is also cached after its first use, while dark
 * mode is read from the save each time and announces its changes.
 */
#include "data/records/setting_di.h"

#include "base/global.h"
#include "save/save_game.h"

namespace bonko::inline DataSystem::inline Setting::SettingDI {
namespace {

struct State {
    std::optional<bool> hapticCached;
    Subject<bool> onDarkModeChanged;
};

SGNode Record()
{
    return SaveGame::Default()["setting"];
}

}

bool Haptic()
{
    std::optional<bool>& cached = Global<State>().hapticCached;
    if (!cached)
        cached = Record()["haptic"].GetBool(true);
    return *cached;
}

void SetHaptic(bool value)
{
    Record()["haptic"].SetBool(value);
    // Keeps the cache in step with the save; otherwise `Haptic` would go on returning the old
    // value.
    Global<State>().hapticCached = value;
}

bool DarkMode()
{
    return Record()["darkMode"].GetBool();
}

void SetDarkMode(bool value)
{
    if (DarkMode() == value)
        return;
    // Saved before the event, so a subscriber that calls `DarkMode` sees the new value.
    Record()["darkMode"].SetBool(value);
    onDarkModeChanged().Emit(value);
}

Subject<bool>& onDarkModeChanged()
{
    return Global<State>().onDarkModeChanged;
}

}
