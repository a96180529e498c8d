#pragma once

namespace bonko {

/// The `LibraryWindowTemplate`.
void RegisterBlankWindows();

}
