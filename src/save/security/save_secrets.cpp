/*
 * Fills the two secrets from the "save" section of the settings and hands out one global instance
 * of them.
 */
#include "save/security/save_secrets.h"

#include "base/global.h"
#include "engine/core/settings.h"

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security {

SaveSecrets::SaveSecrets()
    : m_defaultIV(Settings::Get("save")["iv"].As<std::string>()),
      pF(Settings::Get("save")["keyTemplate"].As<std::string>())
{}

const SaveSecrets& SaveSecrets::Get()
{
    return Global<SaveSecrets>();
}

}
