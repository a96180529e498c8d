#pragma once

#include <string>

#include "base/math.h"
#include "framework/streams/event_history_stream.h"
#include "framework/streams/money_stream.h"
#include "reactive/subject.h"

namespace bonko::inline Thudley {

/// A weapon's hit on something that takes damage.
struct OnWeaponHitData {
    float damage = 0;
    int coinReward = 0;
    /// In world space.
    Vec3 hitPos{0};
};

}

/// The game-wide events, through which scenes and missions hear of each other without holding references.
namespace bonko::GlobalStream {

namespace GamePlay {

Subject<>& OnBonkoEatPoison();
/// The death sequence starts.
Subject<>& OnBonkoStartDie();
Subject<>& OnBonkoDieCompleted();
/// The revive sequence has ended.
Subject<>& OnBonkoRevertDieCompleted();
Subject<>& OnBonkoEatMedicine();
Subject<>& OnBonkoHealingCompleted();
/// Carries the id of the food that he accepted.
Subject<std::string>& OnBonkoEat();
/// A game was picked in the selector and is about to load.
Subject<>& OnClickPlayMiniGame();

}

namespace Thudley {
/// The torture mode pays for each of these.
Subject<OnWeaponHitData>& OnWeaponHit();
}

namespace Money {
/// Every change of a wallet.
const Observable<MoneyTransactionData>& onTransaction();
}

namespace UserEventHistory {
/// Every change of a user-event counter.
const Observable<OnUEHChangedData>& onChanged();
}

}
