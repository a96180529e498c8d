/*
 * Answers questions about the machine and passes requests on to SDL. The data folder, the id, the
 * clipboard text and the two events share one State. Calls that need a window system ask
 * HasDesktop first and otherwise fall back to State or a fixed value, while the events for links
 * and haptics are raised either way. The id belongs to the data folder, so changing the folder
 * also forgets the id.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <random>

#include <SDL.h>

#include "base/global.h"
#include "base/text.h"

namespace bonko::Device {
namespace {

constexpr int kFallbackRefreshRate = 60;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Path DefaultDataFolder()
{
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return Path(data) / "bonko";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/bonko";
}

struct State {
    Path dataFolder = DefaultDataFolder();
    std::string id;
    std::string clipboard;
    Event<std::string_view> onLinkOpened;
    Event<Haptic> onHaptic;
};

bool HasDesktop()
{
    // SDL names no driver until its video subsystem has started, so before that there is no
    // desktop either.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

std::string ReadOrMakeId()
{
    const Path file = dataFolder() / "device-id";
    // A blank file counts as missing and is replaced by a new id. Trimming drops the newline that
    // is written below.
    if (const auto stored = ReadFileIfExists(file); stored && !IsBlank(*stored))
        return std::string(Trim(*stored));
    std::random_device entropy;
    // Padding keeps the length fixed: a draw of 7 becomes 00000007, and four draws give 32 digits.
    const std::string made = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    WriteFileAtomically(file, made + "\n");
    return made;
}

Rumble RumbleFor(Haptic preset)
{
    switch (preset) {
    case Haptic::Selection: return {0.3f, 20};
    case Haptic::LightImpact: return {0.3f, 40};
    case Haptic::SoftImpact: return {0.3f, 120};
    case Haptic::MediumImpact: return {0.6f, 80};
    case Haptic::RigidImpact: return {1, 40};
    case Haptic::HeavyImpact: return {1, 160};
    case Haptic::Success: return {0.5f, 200};
    case Haptic::Warning: return {0.7f, 260};
    // Shares the return after the switch, which also gives a value outside the enumeration a
    // result.
    case Haptic::Failure: break;
    }
    return {1, 400};
}

}

Path dataFolder()
{
    return Global<State>().dataFolder;
}

void SetDataFolder(Path folder)
{
    Global<State>().dataFolder = std::move(folder);
    // The next call of id() then reads or makes the one in the new folder.
    Global<State>().id.clear();
}

std::string id()
{
    std::string& known = Global<State>().id;
    if (known.empty())
        known = ReadOrMakeId();
    return known;
}

std::string_view productName()
{
    return "Bonko";
}

std::string_view version()
{
    return BONKO_VERSION;
}

int refreshRate()
{
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when the display does not tell it, and that takes the fallback too.
    const bool known = HasDesktop() && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
    return known ? mode.refresh_rate : kFallbackRefreshRate;
}

void OpenLink(std::string_view link)
{
    if (link.empty())
        return;
    // SDL wants a terminated string, which a view need not be, hence the copy. A failure is logged
    // and the event is still raised.
    if (HasDesktop() && SDL_OpenURL(std::string(link).c_str()) != 0)
        Log::Warning("Cannot open {}: {}", link, SDL_GetError());
    onLinkOpened().Invoke(link);
}

std::string clipboard()
{
    if (!HasDesktop())
        return Global<State>().clipboard;
    // SDL hands over the text's memory, which must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(std::string_view text)
{
    // Stored even with a desktop, because the copy also supplies the terminator that SDL needs.
    Global<State>().clipboard = text;
    if (HasDesktop())
        SDL_SetClipboardText(Global<State>().clipboard.c_str());
}

void PlayHaptic(Haptic preset)
{
    if (SDL_GameController* controller = HasDesktop() ? SDL_GameControllerFromPlayerIndex(0) : nullptr) {
        const Rumble rumble = RumbleFor(preset);
        // Scales to the 16-bit range of the motors: 0.3 becomes 19660 and 1 becomes 65535, so a
        // strength above 1 would not fit.
        const auto level = static_cast<Uint16>(rumble.strength * 0xFFFF);
        SDL_GameControllerRumble(controller, level, level, rumble.milliseconds);
    }
    onHaptic().Invoke(preset);
}

Event<std::string_view>& onLinkOpened()
{
    return Global<State>().onLinkOpened;
}

Event<Haptic>& onHaptic()
{
    return Global<State>().onHaptic;
}

}
