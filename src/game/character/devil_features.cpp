/*
 * Derives the devil's features from the felt's tint, so whatever changes the colour need not call
 * anything here. Growth follows the redness at a limited rate and sets the scale and visibility of
 * the parts.
 */
#include "game/character/devil_features.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/ease.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr float kGrowSeconds = 0.25f;
/// Slower than growing, so that a flashing tint pumps them up instead of making them flicker.
constexpr float kShrinkSeconds = 0.8f;

}

void DevilFeatures::OnLateUpdate()
{
    // Green is 1 in the white tint and 0 in the red one, so a green of 0.5 gives a redness of 0.5.
    const float redness = Clamp01(1 - renderer->sharedMaterials.at(0)->color.g);
    if (growth == redness)
        return;
    const float before = growth.value_or(redness);
    // A frame of 0.02 s moves growth by at most 0.08 upwards, but 0.025 downwards.
    growth = MoveTowards(before, redness, Time::deltaTime() / (redness > before ? kGrowSeconds : kShrinkSeconds));

    for (const Ref<Object>& part : sprouting) {
        part->SetActive(*growth > 0);
        part->SetLocalScale(Evaluate(Ease::OutBack, *growth));
    }
    for (const Ref<Object>& part : devilOnly)
        part->SetActive(*growth >= 0.5f);
    for (const Ref<Object>& part : innocentOnly)
        part->SetActive(*growth < 0.5f);
}

}
