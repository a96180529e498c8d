/*
 * Holds the gameplay and weapon subjects in one global struct and hands them out by reference, so
 * that emitters and listeners meet on the same object. Money and user-event changes are not stored
 * here: their subjects belong to other streams and are passed on as they are.
 */
#include "framework/streams/global_stream.h"

#include "base/global.h"

namespace bonko::GlobalStream {
namespace {

// One global for the whole group; an accessor returns a reference into it, so callers must not
// copy the subject if they want to hear the shared events.
struct Streams {
    Subject<> onBonkoEatPoison;
    Subject<> onBonkoStartDie;
    Subject<> onBonkoDieCompleted;
    Subject<> onBonkoRevertDieCompleted;
    Subject<> onBonkoEatMedicine;
    Subject<> onBonkoHealingCompleted;
    Subject<std::string> onBonkoEat;
    Subject<> onClickPlayMiniGame;
    Subject<OnWeaponHitData> onWeaponHit;
};

}

Subject<>& GamePlay::OnBonkoEatPoison()
{
    return Global<Streams>().onBonkoEatPoison;
}

Subject<>& GamePlay::OnBonkoStartDie()
{
    return Global<Streams>().onBonkoStartDie;
}

Subject<>& GamePlay::OnBonkoDieCompleted()
{
    return Global<Streams>().onBonkoDieCompleted;
}

Subject<>& GamePlay::OnBonkoRevertDieCompleted()
{
    return Global<Streams>().onBonkoRevertDieCompleted;
}

Subject<>& GamePlay::OnBonkoEatMedicine()
{
    return Global<Streams>().onBonkoEatMedicine;
}

Subject<>& GamePlay::OnBonkoHealingCompleted()
{
    return Global<Streams>().onBonkoHealingCompleted;
}

Subject<std::string>& GamePlay::OnBonkoEat()
{
    return Global<Streams>().onBonkoEat;
}

Subject<>& GamePlay::OnClickPlayMiniGame()
{
    return Global<Streams>().onClickPlayMiniGame;
}

Subject<OnWeaponHitData>& Thudley::OnWeaponHit()
{
    return Global<Streams>().onWeaponHit;
}

// Returned as a const observable rather than a subject, since emitting is left to the stream that
// owns it.
const Observable<MoneyTransactionData>& Money::onTransaction()
{
    return MoneyStream::onTransaction();
}

const Observable<OnUEHChangedData>& UserEventHistory::onChanged()
{
    return UEHistoryStream::onChanged();
}

}
