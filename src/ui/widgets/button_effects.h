#pragma once

#include "engine/gui/pointer/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline Vorlan::inline UI {

/// Shrinks its object while it is pressed, on unscaled time.
class ButtonClickEffect_Scale : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float normalScale = 1;
    float pointerDownScale = 0.95f;
    float scaleDuration = 0.15f;
    /// Optional; plays at the press.
    std::shared_ptr<AudioAsset> clickSfx;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ScaleTo(normalScale); }

private:
    void ScaleTo(float scale);

    Tween currentTween;
};

/// Plays one sound at a press and another at a click.
class SoundEffectUI : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    struct ModuleData {
        bool m_turnOn = false;
        std::shared_ptr<AudioAsset> audioAsset;

        void Play() const;
    };

    ModuleData m_onPointerDown;
    ModuleData m_onClick;

    void OnPointerDown(const PointerEvent&) override { m_onPointerDown.Play(); }
    void OnPointerClick(const PointerEvent&) override { m_onClick.Play(); }
};

}

namespace bonko {

/// Wiggles an object every other second while it is enabled.
class ShakeButtonEffect : public Component {
public:
    Ref<Object> shakeTransform;

    /// Starts again from upright.
    void PlayEffect();

private:
    void OnEnable() override { PlayEffect(); }
    void OnDisable() override { shakeTween.Kill(); }

    Tween shakeTween;
};

}
