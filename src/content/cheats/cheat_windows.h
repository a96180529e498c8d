#pragma once

namespace bonko {

/// The developer menu: the window that asks for the unlock code, and the cheat window.
void RegisterCheatWindows();

}
