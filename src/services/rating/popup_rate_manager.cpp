/*
 * Lets the player pick stars and then leave by the rate or the close button, both of which end in
 * Finish. There is no callback: whoever opened the popup watches its window close and reads the
 * answer from it. Open resets that answer, so the same popup can be shown again.
 */
#include "services/rating/popup_rate_manager.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "ui/window/window_manager.h"

namespace bonko::inline RateSystem {

Ref<PopupRateManager> PopupRateManager::OpenStatic()
{
    const Ref<Window> opened = WindowManager::OpenWindow(kWindowName);
    const Ref<PopupRateManager> popup = opened ? opened->object().Get<PopupRateManager>() : nullptr;
    if (popup)
        popup->Open();
    return popup;
}

void PopupRateManager::Open()
{
    isRated = false;
    SetNumberStarRated(0);
    buttonRate->object().SetActive(false);
    buttonClose->object().SetActive(false);
    // A delay left from an earlier opening would otherwise show the close button too soon.
    StopAllRoutines();
    StartRoutine(ShowCloseButtonLater());
}

void PopupRateManager::OnCreate()
{
    buttonRate->onClick.Add(this, [this] { Finish(true); });
    buttonClose->onClick.Add(this, [this] { Finish(false); });
    for (int index = 0; index < std::ssize(listButtonStar); ++index) {
        // The index is captured by value, so each button keeps its own; the first one gives 1
        // star.
        listButtonStar[index]->onClick.Add(this, [this, index] {
            SetNumberStarRated(index + 1);
            buttonRate->object().SetActive(true);
        });
    }
}

void PopupRateManager::SetNumberStarRated(int stars)
{
    numberStarRated = stars;
    // With 3 stars, the images at 0, 1 and 2 are filled and the rest are empty.
    for (int index = 0; index < std::ssize(listButtonStar); ++index)
        listButtonStar[index]->object().GetInChildren<Image>()->sprite = index < stars ? starNormal : starEmpty;
}

void PopupRateManager::Finish(bool rated)
{
    // Set before closing, because the rating flow reads it once it sees the window close.
    isRated = rated;
    window->Close();
}

Routine PopupRateManager::ShowCloseButtonLater()
{
    co_await WaitRealSeconds{activeButtonCloseDelayTime};
    buttonClose->object().SetActive(true);
}

}
