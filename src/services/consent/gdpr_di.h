#pragma once

namespace bonko::inline GdprSystem {

enum class GdprStatus { NotDetermined, Denied, Authorized };

/// The player's saved answer about personalised ads.
namespace GdprDI {

GdprSystem::GdprStatus GdprStatus();
void SetGdprStatus(GdprSystem::GdprStatus status);

}

}
