/*
 * Keeps the cheat switches in one global struct and hands out references into it, so that callers
 * read and write the same values. Writing a switch through its reference emits nothing; the
 * subject has to be fired separately.
 */
#include "game/cheat/cheat_di.h"

#include "base/global.h"

namespace bonko::inline CheatSystem::CheatDI {

namespace {

struct Switches {
    Subject<bool> onCheatStateChanged;
    bool cheatEnabled = false;
    bool overlayIsOn = false;
    bool overlayContentIsOn = true;
    bool overlayContentIsVisible = true;
    // Empty until somebody writes it, which has_value() can tell from an explicit false.
    std::optional<bool> hideAllGameUI;
    std::optional<bool> hidePartGameUI;
};

}

Subject<bool>& onCheatStateChanged()
{
    return Global<Switches>().onCheatStateChanged;
}

bool& cheatEnabled()
{
    return Global<Switches>().cheatEnabled;
}

bool& cheatUiInGame_IsOn()
{
    return Global<Switches>().overlayIsOn;
}

bool& cheatUiInGame_Content_IsOn()
{
    return Global<Switches>().overlayContentIsOn;
}

bool& cheatUiInGame_Content_IsVisible()
{
    return Global<Switches>().overlayContentIsVisible;
}

std::optional<bool>& hideAllGameUI()
{
    return Global<Switches>().hideAllGameUI;
}

std::optional<bool>& hidePartGameUI()
{
    return Global<Switches>().hidePartGameUI;
}

}
