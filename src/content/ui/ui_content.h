#pragma once

namespace bonko {

/// The templates that the interface framework loads by itself: the transition screen, toasts and blank windows.
void RegisterUiContent();

}
