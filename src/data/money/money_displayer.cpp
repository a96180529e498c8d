/*
 * Keeps a counter's number in step with its wallet, while letting a gain count up as its cells
 * land. A transaction normally starts a routine that waits a frame; if an effect begins meanwhile,
 * the landing cells raise the number, and the last effect to end sets it to the wallet's balance.
 * countPlusEffectPlaying holds back plain refreshes during effects, and amountInFlight is what has
 * been launched by ShowPlusEffect but has not landed.
 */
#include "data/money/money_displayer.h"

#include <algorithm>
#include <vector>

#include "base/global.h"
#include "base/log.h"
#include "data/money/money_di.h"
#include "engine/gui/label.h"
#include "framework/util/big_integer_extension.h"

namespace bonko::inline MoneyDisplayerSystem {

namespace {

/// The counters made, for one to see whether another flies a gain in. Those that have gone are let go as more come.
struct Counters {
    std::vector<Ref<MoneyDisplayer>> live;
};

}

void MoneyDisplayer::SetAnimateAmount(const Decimal& amount)
{
    shownAmount = amount;
    textAmount->SetText(useAbbreviated ? BigIntegerExtension::Abbreviated(amount.ToBigInteger()) : amount.ToString());
}

void MoneyDisplayer::BeginCustomPlusEffect()
{
    // The routine waiting out its frame reads this flag, so an effect must begin before then to
    // take over the refresh.
    needShowPlusEffect = true;
    ++countPlusEffectPlaying;
}

void MoneyDisplayer::EndCustomPlusEffect()
{
    if (countPlusEffectPlaying == 0)
        Log::Error("countPlusEffectPlaying nhỏ hơn 0");
    else
        --countPlusEffectPlaying;
    RefreshIfIdle();
}

void MoneyDisplayer::ShowPlusEffect(const Object& emissionPoint, const Decimal& amountPlussed, Finished onFinished)
{
    if (amountPlussed <= 0)
        return;
    const std::int64_t total = amountPlussed.ToLong();
    BeginCustomPlusEffect();
    amountInFlight += total;

    const auto land = [this](std::int64_t cellValue) {
        amountInFlight -= cellValue;
        PlusAnimationAmount(cellValue);
    };
    const auto finish = [this, onFinished] {
        // The count goes down before the refresh, which would otherwise be skipped. When no other
        // effect is playing, onFinished already finds the wallet's balance shown.
        countPlusEffectPlaying = std::max(0, countPlusEffectPlaying - 1);
        RefreshIfIdle();
        if (onFinished)
            onFinished();
    };
    emissionAndFlyEffect->Play(emissionPoint, destFlyPoint->object(), total, Owned(this, land), Owned(this, finish));
}

void MoneyDisplayer::ShowPlusEffect(const Object& emissionPoint, Finished onFinished)
{
    // With 150 in the wallet, 100 shown and 30 on its way, 20 are launched. A second call right
    // after finds 0 left and does nothing.
    ShowPlusEffect(emissionPoint, MoneyDI::GetAmount(moneyType) - shownAmount - amountInFlight, std::move(onFinished));
}

void MoneyDisplayer::OnCreate()
{
    auto& live = Global<Counters>().live;
    std::erase_if(live, [](const Ref<MoneyDisplayer>& counter) { return !counter; });
    live.emplace_back(this);
}

void MoneyDisplayer::OnFirstFrame()
{
    MoneyDI::onTransaction().SubscribeUntilDestroy([this](const MoneyTransactionData& data) { OnTransaction(data); },
                                                   this);
    // Shows the balance for the first time, unless an effect has begun already.
    RefreshIfIdle();
}

void MoneyDisplayer::OnTransaction(const MoneyTransactionData& transactionData)
{
    if (transactionData.moneyType != moneyType)
        return;
    // A flight holds the number back until it lands, but what was spent is gone at once: without this the number
    // would climb on by the coins landing, past the wallet, and drop by the price only after the last of them.
    if (countPlusEffectPlaying > 0 && transactionData.transactionType == MoneyTransactionType::Decrease)
        SetAnimateAmount(std::max(shownAmount - transactionData.amount, Decimal{}));
    else if (object().activeInHierarchy() && emissionAndFlyEffect)
        StartRoutine(RefreshUnlessAnnounced());
    else
        Refresh();
}

Routine MoneyDisplayer::RefreshUnlessAnnounced()
{
    // Forgets effects begun earlier, so that only a new one ends this routine. An earlier one that
    // is still playing is caught by RefreshIfIdle at the end.
    needShowPlusEffect = false;
    co_await NextFrame{};
    if (needShowPlusEffect)
        co_return;
    // Looked at only after the frame, which gives the other counter time to begin its flight.
    if (holdWhileAnotherFlies)
        co_await WaitUntil{[this] { return !AnotherFlies(); }};
    RefreshIfIdle();
}

bool MoneyDisplayer::AnotherFlies() const
{
    // A counter hidden in mid-flight is left out, so this one does not go on waiting for it.
    return std::ranges::any_of(Global<Counters>().live, [this](const Ref<MoneyDisplayer>& counter) {
        return counter && counter.get() != this && counter->moneyType == moneyType &&
               counter->countPlusEffectPlaying > 0 && counter->object().activeInHierarchy();
    });
}

void MoneyDisplayer::RefreshIfIdle()
{
    if (countPlusEffectPlaying == 0)
        Refresh();
}

void MoneyDisplayer::Refresh()
{
    // Takes the balance itself instead of adding to the number, so any difference left by the
    // landed cells disappears here.
    SetAnimateAmount(MoneyDI::GetAmount(moneyType));
}

}
