#pragma once

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "ui/window/window_anim.h"

namespace bonko {
class CanvasGroup;
class RectTransform;
}

namespace bonko::inline Vorlan::inline WindowSystem {

/// What the tweened animations share: a fade of the whole window and a uniform scale of its content.
class WindowAnimTween : public WindowAnim {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> content;

    /// Takes the group on its own object and the child named "Content".
    void ResetToOwnParts();

    void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
              Finished onFinished) override;
    void OpenImmediate(Window& window, const WindowParameters& parameters) override;
    void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
               Finished onFinished) override;
    void CloseImmediate(Window& window, const WindowParameters& parameters) override;

protected:
    struct Look {
        float alpha;
        /// None leaves the content alone.
        std::optional<float> scale;
    };
    struct Move {
        /// None starts from wherever it is.
        std::optional<Look> from;
        Look to;
        Ease alphaEase = Ease::OutQuad;
        /// None is the default ease.
        const Curve* scaleEase = nullptr;
    };

    virtual Look OpenLook() const = 0;
    virtual Look ClosedLook() const = 0;
    virtual Move Opening(const Window&) const { return {.to = OpenLook()}; }
    virtual Move Closing(const Window&) const { return {.to = ClosedLook()}; }

private:
    void Snap(const Look& look);
    void Play(const Move& move, float duration, bool ignoreTimeScale, Finished onFinished);

    Tween currentTween;
};

/// Only fades.
class WindowAnimTweenFade : public WindowAnimTween {
private:
    Look OpenLook() const override { return {1}; }
    Look ClosedLook() const override { return {0}; }
};

/// Grows as it fades in, and grows on as it fades out.
class WindowAnimTweenFadeAndScaleUp : public WindowAnimTween {
public:
    float minScale = 0.9f;
    float normalScale = 1;
    float maxScale = 1.1f;

private:
    Look OpenLook() const override { return {1, normalScale}; }
    Look ClosedLook() const override { return {0, 0}; }
    Move Opening(const Window& window) const override;
    Move Closing(const Window& window) const override;
};

/// Grows as it fades in, and shrinks back as it fades out.
class WindowAnimTweenFadeAndScaleMirror : public WindowAnimTween {
public:
    float minScale = 0.9f;
    float normalScale = 1;

private:
    Look OpenLook() const override { return {1, normalScale}; }
    Look ClosedLook() const override { return {0, minScale}; }
};

/// Pops up with an overshoot, and swells before it shrinks away.
class WindowAnimTweenPingPong : public WindowAnimTween {
public:
    static constexpr float kClosedScale = 0.22146f;

    Curve openCurve{{0, 0}, {0.5714f, 1.144847f}, {0.8f, 0.95f}, {1, 1}};
    Curve closeCurve{{0, 0}, {0.2f, 0.05f}, {0.4286f, -0.144847f}, {1, 1}};

private:
    Look OpenLook() const override { return {1, 1}; }
    Look ClosedLook() const override { return {0, kClosedScale}; }
    Move Opening(const Window&) const override { return {{}, OpenLook(), Ease::InOutSine, &openCurve}; }
    Move Closing(const Window&) const override { return {{}, ClosedLook(), Ease::InOutSine, &closeCurve}; }
};

}
