#pragma once

namespace bonko {

/// Registers the win, lose and ask-revive popups.
void RegisterResultPopups();

}
