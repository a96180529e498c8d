#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class Animator;
class Image;
}

namespace bonko::prototype {

/// The five stars of the rating prompt. Five of them, chosen, opens the store page and puts the prompt away for good.
class RatingSystem : public Component {
public:
    Ref<Object> rateus;
    std::string AndroidRatingURI = "market://details?id=";
    std::string iOSRatingURI = "itms-apps://itunes.apple.com/app/id";
    /// Plays "Rating<new>_f<old>" as the choice changes, when there is one.
    Ref<Animator> ratingAnimator;
    /// From 1 to 5.
    int startupRating = 1;
    /// Lit up to the choice, from the first.
    std::vector<Ref<Image>> stars;

    void setRating(int n);
    void enableObject();
    void disableObject();

private:
    void OnFirstFrame() override;
    void ShowStars();
};

}
