#pragma once

#include <memory>

#include "engine/core/component.h"

namespace bonko {
class EyeConstraint3D;
class HeadConstraint3D;
}

namespace bonko::inline Vorlan::inline AudioSystem {
class AudioAsset;
}

namespace bonko::inline CharacterSystem {

class BonkoAnimation;
class BonkoBaseAction;
class BonkoExplosionModel;
class BonkoFace;
class BonkoModel;
class BonkoVoiceParody;

/// The execution order of the character's graphs: they have started by the time a scene's first frame triggers them.
inline constexpr int kCharacterGraphOrder = -100;

/// The character of the home scene, as the rest of the game talks to him.
class Bonko : public Component {
public:
    Ref<BonkoModel> characterModel;
    Ref<EyeConstraint3D> eyeConstraint;
    Ref<HeadConstraint3D> headConstraint;
    Ref<BonkoVoiceParody> characterVoiceParody;
    Ref<BonkoBaseAction> characterBaseAction;
    Ref<BonkoFace> characterFace;
    Ref<BonkoExplosionModel> characterExplosionModel;
    /// When the death throes start, and when he bursts.
    std::shared_ptr<AudioAsset> breakBonesSfx;
    std::shared_ptr<AudioAsset> explosionSfx;

    Ref<BonkoModel> CharacterModel() const { return characterModel; }
    Ref<BonkoAnimation> CharacterAnimation() const;
    Ref<BonkoVoiceParody> CharacterVoiceParody() const { return characterVoiceParody; }
    Ref<BonkoFace> CharacterFace() const { return characterFace; }
    Ref<BonkoBaseAction> CharacterBaseAction() const { return characterBaseAction; }
    Ref<BonkoExplosionModel> CharacterExplosionModel() const { return characterExplosionModel; }

    /// Whether he wears the devil's colours. Saving that is up to the scene.
    bool IsDevil() const { return isDevil; }
    void SetActiveDevilMode(bool active);
    /// From 0, covered in dirt, to 1, spotless.
    void SetCleanProgress(float cleanProgress);

    void Idle();
    void Sleep();
    void Refuse();
    void Die();
    /// Puts him together again, as a devil.
    void RevertDie();
    void Healing();
    /// Shows him in pieces at once, without a sound or an event.
    void DieImmediateNoAnim();

private:
    void OnCreate() override;

    bool isDevil = false;
};

}
