#pragma once

#include "ui/window/window.h"

namespace bonko {
class Button;
class Sprite;
}

namespace bonko::inline RateSystem {

/// A row of stars to choose from. The rate button appears with the first choice, the close button after a moment.
class PopupRateManager : public Component {
public:
    static constexpr const char* kWindowName = "popup rate";

    Ref<Window> window;
    Ref<Button> buttonRate;
    Ref<Button> buttonClose;
    /// Real seconds.
    float activeButtonCloseDelayTime = 1.5f;
    std::shared_ptr<Sprite> starEmpty;
    std::shared_ptr<Sprite> starNormal;
    /// Left to right. The first image on or below each is its star.
    std::vector<Ref<Button>> listButtonStar;

    /// None when there is no such window.
    static Ref<PopupRateManager> OpenStatic();
    /// Starts afresh; the window must be opening already.
    void Open();

    int NumberStarRated() const { return numberStarRated; }
    /// Whether the player confirmed the stars.
    bool IsRated() const { return isRated; }

private:
    void OnCreate() override;
    void SetNumberStarRated(int stars);
    void Finish(bool rated);
    Routine ShowCloseButtonLater();

    int numberStarRated = 0;
    bool isRated = false;
};

}
