/*
 * Turns wallet transactions into analytics events. A transaction passes three choices in turn: it
 * must have succeeded, its money type picks `LogGem` or `LogCoin`, and its direction picks the
 * plus or the minus event there. A money type or direction without an event is logged as an error
 * and goes no further.
 */
#include "services/analytics/analytics_log_money_on_changed.h"

#include "base/log.h"
#include "data/money/money_di.h"
#include "data/money/money_text.h"
#include "services/analytics/analytics_log_event_library.h"

namespace bonko {
namespace {

using MoneyEvent = decltype(AnalyticsLogEventLibrary::PlusCoin);

// Takes the two events as references to functions, so all four wallet events must keep the
// signature of `PlusCoin`.
void LogByDirection(const MoneyTransactionData& data, MoneyEvent& plus, MoneyEvent& minus)
{
    if (data.transactionType == MoneyTransactionType::Increase)
        plus(data.amount, data.where(), data.reason());
    else if (data.transactionType == MoneyTransactionType::Decrease)
        minus(data.amount, data.where(), data.reason());
    else
        Log::Error("Chưa code loại transaction type này: {}", MoneyExtension::Name(data.transactionType));
}

}

void AnalyticsLogMoneyOnChanged::OnFirstFrame()
{
    // The handler is static, so the subscription holds no pointer to this component.
    onMoneyTransactionDisposable = MoneyDI::onTransaction().Subscribe(OnMoneyTransaction);
}

void AnalyticsLogMoneyOnChanged::OnMoneyTransaction(const MoneyTransactionData& data)
{
    if (data.result != MoneyTransactionResult::Success)
        return;
    if (data.moneyType == MoneyType::Gem)
        LogGem(data);
    else if (data.moneyType == MoneyType::Coin)
        LogCoin(data);
    else
        Log::Error("Chưa code loại money này: {}", MoneyExtension::Name(data.moneyType));
}

void AnalyticsLogMoneyOnChanged::LogCoin(const MoneyTransactionData& data)
{
    LogByDirection(data, AnalyticsLogEventLibrary::PlusCoin, AnalyticsLogEventLibrary::MinusCoin);
}

void AnalyticsLogMoneyOnChanged::LogGem(const MoneyTransactionData& data)
{
    LogByDirection(data, AnalyticsLogEventLibrary::PlusGem, AnalyticsLogEventLibrary::MinusGem);
}

}
