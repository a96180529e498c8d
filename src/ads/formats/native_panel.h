#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class AspectFitter;
class CanvasGroup;
class Label;
class RawImage;
class Texture;
}

namespace bonko::inline Vorlan::inline AdsSystem {

struct NativeLayout;

/// Shows a native ad in its own labels and images, and stays unseen until it has one.
/// Every part but `imageMainBg` may be left out.
class NativePanel final : public Component {
public:
    bool autoShowOnEnable = true;
    Ref<CanvasGroup> canvasGroup;
    Ref<RawImage> imageMainIcon;
    Ref<Label> textHeadline, textBody, textCallToAction, textStarRating;
    Ref<RawImage> imageMainBg, imageChoicesIcon;
    Ref<Label> textAdvertiser, textStore, textPrice;
    std::vector<Ref<RawImage>> listImageOptional;

    /// Asks for an ad, unless it is waiting for one.
    void Show();
    /// The same, once the ads manager has initialized.
    void AutoShow();

private:
    void OnEnable() override;

    Routine ShowOnceInitialized();
    std::shared_ptr<NativeLayout> BuildLayout() const;
    void SetAlpha(float alpha) const;

    bool isShowing = false;
    RoutineHandle crAutoShow;
};

/// Gives the fitter on its object the proportions of the raw image's texture.
class KeepAdsBgAspect final : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    Ref<AspectFitter> aspectRatioFitter;
    Ref<RawImage> rawImage;
    std::shared_ptr<Texture> oldTexture;
};

}
