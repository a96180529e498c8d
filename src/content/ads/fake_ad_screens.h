#pragma once

namespace bonko {

/// The three screens of the fake network.
void RegisterFakeAdScreens();

}
