#pragma once

#include "engine/core/ref.h"

namespace bonko {
class Label;
class Object;
}

namespace bonko::prototype {

/// Counts the wait between two offers of coins for an ad down by the real frame time, and shows it as "12 s".
void CountDownAds(float& timeBtwAds, const Ref<Label>& label);

/// When a purchase is short of coins: offers an ad once the wait is over and starts it again, and otherwise asks the
/// player to play for more.
void NotEnoughCoins(float& timeBtwAds, float startingTimeBtwAds, const Ref<Object>& offer, const Ref<Object>& playMore);

}
