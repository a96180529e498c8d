#pragma once

namespace bonko::PointerOverUIChecker {

/// Whether anything of the interface that takes taps lies under the first finger, or else under the mouse.
bool IsOverUI();

}
