/*
 * Collects mesh renderers and, on the first tint, moves their first material slot to one runtime
 * copy, so that later tints are a single colour write.
 */
#include "game/character/set_list_renderer_color.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace bonko::inline CharacterSystem {

void SetListRendererColor::ResetToOwnParts()
{
    listRenderer = object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
}

void SetListRendererColor::SetColor(Color color)
{
    // Copied once, so the template keeps its own colour. Renderers listed after this are not
    // joined to the copy.
    if (!sharedMatRuntime) {
        sharedMatRuntime = std::make_shared<Material>(*listRenderer.at(0)->sharedMaterials.at(0));
        for (const Ref<MeshRenderer>& renderer : listRenderer)
            renderer->sharedMaterials.at(0) = sharedMatRuntime;
    }
    sharedMatRuntime->color = color;
}

}
