/*
 * Shows and hides the body and its eyes, and tints the felt at once or over time. Both timed
 * versions share one tween.
 */
#include "game/character/bonko_model.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace bonko::inline CharacterSystem {

void BonkoModel::SetActive(bool active)
{
    object().SetActive(active);
}

void BonkoModel::SetActiveListEye(bool active)
{
    for (const Ref<Object>& eye : listEye)
        eye->SetActive(active);
}

void BonkoModel::SetColor(Color color)
{
    renderer->material().color = color;
}

Tween BonkoModel::DoColor(Color to, float duration)
{
    // Two live fades would overwrite each other's colour. SetColor alone does not stop a fade.
    currentTweenColor.Kill();
    const auto get = [this] { return renderer->material().color; };
    const auto set = [this](Color color) { SetColor(color); };
    return currentTweenColor = tween::To(this, get, set, to, duration);
}

Tween BonkoModel::DoColor(Color from, Color to, float duration)
{
    // Set first, because the fade reads its starting colour from the material.
    SetColor(from);
    return DoColor(to, duration);
}

}
