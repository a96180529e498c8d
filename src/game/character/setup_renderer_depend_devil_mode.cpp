/*
 * Colours the listed renderers by the devil flag, which is read once in the first frame; a later
 * change shows only through another call of SetActiveDevilMode.
 */
#include "game/character/setup_renderer_depend_devil_mode.h"

#include "data/records/bonko_di.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/character/devil_tint.h"

namespace bonko::inline CharacterSystem {

void SetupRendererDependDevilMode::OnFirstFrame()
{
    SetActiveDevilMode(BonkoDI::IsDevil());
}

void SetupRendererDependDevilMode::SetActiveDevilMode(bool active)
{
    for (const Ref<MeshRenderer>& renderer : listRenderer)
        renderer->material().color = DevilTint(active);
}

}
