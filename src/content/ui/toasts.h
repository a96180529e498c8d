#pragma once

namespace bonko {

/// The default template of each kind of toast.
void RegisterToasts();

}
