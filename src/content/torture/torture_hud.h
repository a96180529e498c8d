#pragma once

namespace bonko::inline Thudley {
class TortureMode;
}

namespace bonko::playground {

/// Builds the child "UI" of the mode's object and wires the mode to it. Its spawners must be set already.
void BuildHud(TortureMode& mode);

}
