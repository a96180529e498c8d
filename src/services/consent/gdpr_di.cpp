/*
 * Keeps the consent answer in the default save as the enum's integer, so the order of the enum's
 * values is part of the save format.
 */
#include "services/consent/gdpr_di.h"

#include "save/save_game.h"

namespace bonko::inline GdprSystem::GdprDI {
namespace {

SGNode StatusNode()
{
    return SaveGame::Default()["gdpr"]["gdprStatus"];
}

}

GdprSystem::GdprStatus GdprStatus()
{
    return static_cast<GdprSystem::GdprStatus>(StatusNode().GetInt());
}

void SetGdprStatus(GdprSystem::GdprStatus status)
{
    StatusNode().SetInt(static_cast<int>(status));
}

}
