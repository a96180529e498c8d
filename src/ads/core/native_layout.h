#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/core/ref.h"

namespace bonko {
class Object;
class Texture;
}

namespace bonko::inline Vorlan::inline AdsSystem {

/// One slot of a native ad: the network gives the content, and the game's callback shows it.
template <class T>
class NativeElement {
public:
    using Action = std::function<void(const T&)>;

    NativeElement() = default;
    explicit NativeElement(Ref<Object> sceneObject, Action setContentAction = {})
        : sceneObject(sceneObject), setContentAction(std::move(setContentAction))
    {}

    const T& content() const { return lastContent; }
    /// What the callback throws is logged, so that the other slots are still filled.
    void SetContent(T content)
    {
        lastContent = std::move(content);
        if (setContentAction)
            Guarded([this] { setContentAction(lastContent); });
    }
    void RegisterSetContentAction(Action action) { setContentAction = std::move(action); }

    /// For a network that needs to know where the slot is drawn.
    Ref<Object> sceneObject;

private:
    Action setContentAction;
    T lastContent{};
};

using NativePicture = NativeElement<std::shared_ptr<Texture>>;

/// The slots of an ad that the game draws itself.
struct NativeLayout {
    NativePicture mainIcon, choicesIcon;
    NativeElement<std::string> textHeadline, textBody, textCallToAction, textAdvertiser, textStore, textPrice;
    NativeElement<float> starRating;
    std::vector<NativePicture> listImage;
};

}
