/*
 * Wraps the panel's labels and images as elements that a network can write into, and requests an
 * ad to fill them. Transparency is what hides the panel: alpha goes to 0 before a request and back
 * to 1 only on success. `AutoShow` puts a wait for the ads manager in front of the same request. A
 * second component watches the image's texture and passes its proportions to the fitter.
 */
#include "ads/formats/native_panel.h"

#include "ads/core/ads_manager.h"
#include "ads/core/native_layout.h"
#include "base/composite_format.h"
#include "engine/core/object.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/fitters.h"
#include "engine/render/texture.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

constexpr float kInitializedPollSeconds = 0.5f;

/// An element that `set` writes into a part; an empty one without that part.
template <class Content, class Part, class Setter>
NativeElement<Content> ElementFor(Ref<Part> part, Setter set)
{
    if (!part)
        return {};
    return NativeElement<Content>(part->object(),
                                  Owned(part, [part, set](const Content& content) { set(*part, content); }));
}

NativePicture PictureFor(Ref<RawImage> part)
{
    return ElementFor<std::shared_ptr<Texture>>(part,
                                                [](RawImage& image, const auto& texture) { image.texture = texture; });
}

NativeElement<std::string> TextFor(Ref<Label> part)
{
    return ElementFor<std::string>(part, [](Label& label, const std::string& text) { label.SetText(text); });
}

}

void NativePanel::Show()
{
    if (isShowing)
        return;
    const std::shared_ptr<NativeLayout> layout = BuildLayout();
    // Set before the request, since a refusal's token is already finished and its callback may run
    // at once; set afterwards, the flag could stay true and block every later `Show`.
    isShowing = true;
    SetAlpha(0);
    AdsManager::Native().Show(layout).OnFinish(
        [this](const WaitToken<ShowNativeResult>& show) {
            isShowing = false;
            // The panel stays at alpha 0 after a failure, but with the flag cleared it can ask
            // again.
            if (show.Result() != ShowNativeResult::Success)
                return;
            SetAlpha(1);
            Log::Info("Show Native Ads Success");
        },
        this);
}

void NativePanel::AutoShow()
{
    // Ends an earlier wait, so that switching the panel off and on doesn't leave two routines that
    // each call `Show`.
    crAutoShow.Stop();
    crAutoShow = StartRoutine(ShowOnceInitialized());
}

void NativePanel::OnEnable()
{
    if (autoShowOnEnable)
        AutoShow();
}

Routine NativePanel::ShowOnceInitialized()
{
    SetAlpha(0);
    // Polled in real time: an initialization done 1.2 seconds after the wait began is noticed at
    // about 1.5.
    while (!AdsManager::IsInitialized())
        co_await WaitRealSeconds{kInitializedPollSeconds};
    Show();
}

std::shared_ptr<NativeLayout> NativePanel::BuildLayout() const
{
    const auto layout = std::make_shared<NativeLayout>();
    layout->mainIcon = PictureFor(imageMainIcon);
    layout->choicesIcon = PictureFor(imageChoicesIcon);
    layout->textHeadline = TextFor(textHeadline);
    layout->textBody = TextFor(textBody);
    layout->textCallToAction = TextFor(textCallToAction);
    layout->textAdvertiser = TextFor(textAdvertiser);
    layout->textStore = TextFor(textStore);
    layout->textPrice = TextFor(textPrice);
    layout->starRating = ElementFor<float>(
        textStarRating, [](Label& label, float stars) { label.SetText(FormatComposite("{0:0.0}", stars)); });

    // The main background comes first and empty optional slots are dropped, so slots A, none, B
    // give the list main, A, B.
    layout->listImage.push_back(PictureFor(*imageMainBg));
    for (const Ref<RawImage>& image : listImageOptional) {
        if (image)
            layout->listImage.push_back(PictureFor(image));
    }
    return layout;
}

void NativePanel::SetAlpha(float alpha) const
{
    if (canvasGroup)
        canvasGroup->alpha = alpha;
}

void KeepAdsBgAspect::OnCreate()
{
    aspectRatioFitter = object().Get<AspectFitter>();
    rawImage = object().Get<RawImage>();
}

void KeepAdsBgAspect::OnUpdate()
{
    // The texture arrives whenever the network writes it, hence the look at every frame. Holding
    // the old one keeps its address from being reused, which would hide a change.
    if (rawImage->texture == oldTexture)
        return;
    oldTexture = rawImage->texture;
    // 1200 by 800 gives 1.5. When the texture is taken away, the last ratio stays.
    if (oldTexture)
        aspectRatioFitter->SetAspectRatio(float(oldTexture->width()) / float(oldTexture->height()));
}

}
