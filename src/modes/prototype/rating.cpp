/*
 * Shows a choice of one to five stars and reacts to a new one. setRating checks the number, plays
 * the change, stores it and recolours the stars. Only a choice of five goes on to set the stored
 * flag, open the store page and hide the prompt a second later.
 */
#include "modes/prototype/rating.h"

#include "base/color.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_store.h"
#include "services/app/app_links.h"

namespace bonko::prototype {
namespace {

constexpr int kBest = 5;
constexpr float kThanksSeconds = 1;
const Color kUnlit{0.55f, 0.5f, 0.62f, 1};

/// How the stars come to rest at the start, for each rating.
constexpr std::array<std::string_view, kBest> kStartStates{"Rating1_f5", "Rating2_f1", "Rating3_f1", "Rating4_f1",
                                                           "Rating5_f1"};

}

void RatingSystem::OnFirstFrame()
{
    if (startupRating >= 1 && startupRating <= kBest && ratingAnimator)
        ratingAnimator->Play(kStartStates[static_cast<size_t>(startupRating - 1)]);
    ShowStars();
}

void RatingSystem::ShowStars()
{
    // Stars count from 0, so a rating of 3 lights stars 0, 1 and 2.
    for (size_t star = 0; star < stars.size(); ++star)
        stars[star]->color = static_cast<int>(star) < startupRating ? kWhite : kUnlit;
}

void RatingSystem::setRating(int n)
{
    if (n < 1 || n > kBest) {
        Log::Error("No rating of {}", n);
        return;
    }
    if (n == startupRating)
        return;
    // Must run before startupRating is overwritten, since the state's name needs both ratings:
    // going from 2 to 4 plays "Rating4_f2".
    if (ratingAnimator)
        ratingAnimator->Play(fmt::format("Rating{}_f{}", n, startupRating));
    startupRating = n;
    ShowStars();
    if (n != kBest)
        return;
    // NewGameManager reads this flag at the start of the game scene and then leaves the prompt
    // unscheduled.
    KeyValueStore::SetInt("alreadyRate", 1);
    Device::OpenLink(AndroidRatingURI + AppInfo::Identifier());
    CallAfter(kThanksSeconds, [panel = rateus] {
        if (panel)
            panel->SetActive(false);
    });
}

void RatingSystem::enableObject()
{
    rateus->SetActive(true);
}

void RatingSystem::disableObject()
{
    rateus->SetActive(false);
}

}
