#pragma once

#include <vector>

#include "base/color.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace bonko {
class LookAtSolver;
class MeshRenderer;
}

namespace bonko::inline CharacterSystem {

class BonkoAnimation;

/// The character's visible body.
class BonkoModel : public Component {
public:
    Ref<BonkoAnimation> characterAnimation;
    std::vector<Ref<Object>> listEye;
    Ref<LookAtSolver> lookAtIK;
    /// Material 0 is the felt, material 1 the dirt on it.
    Ref<MeshRenderer> renderer;

    Ref<BonkoAnimation> CharacterAnimation() const { return characterAnimation; }
    const std::vector<Ref<Object>>& ListEye() const { return listEye; }
    Ref<LookAtSolver> LookAtIK() const { return lookAtIK; }
    Ref<MeshRenderer> Renderer() const { return renderer; }

    void SetActive(bool active);
    void SetActiveListEye(bool active);

    /// Tints the felt.
    void SetColor(Color color);
    /// Fades that tint over `duration` seconds, in place of any fade that is running.
    Tween DoColor(Color to, float duration);
    Tween DoColor(Color from, Color to, float duration);

private:
    Tween currentTweenColor;
};

}
