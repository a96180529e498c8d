#pragma once

namespace bonko {

/// The consent popup, the rating popup and the spinner that waits for the store.
void RegisterServicePopups();

}
