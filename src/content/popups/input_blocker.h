#pragma once

namespace bonko {

/// Registers the window of `PopupOverlayAll`.
void RegisterInputBlocker();

}
