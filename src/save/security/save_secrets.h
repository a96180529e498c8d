#pragma once

#include <string>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security {

/// The settings `save.iv` and `save.keyTemplate`, read once a run so that other threads never touch the settings.
/// A save opens only with the values that it was written with: changing either strands every player's progress.
struct SaveSecrets {
    SaveSecrets();
    static const SaveSecrets& Get();

    const std::string m_defaultIV;
    const std::string pF;
};

}
