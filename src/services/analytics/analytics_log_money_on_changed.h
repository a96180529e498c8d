#pragma once

#include "engine/core/component.h"
#include "framework/streams/money_stream.h"

namespace bonko {

/// Reports every successful change of a wallet to analytics, from its first frame until it is destroyed.
class AnalyticsLogMoneyOnChanged : public Component {
private:
    void OnFirstFrame() override;
    void OnDestroy() override { onMoneyTransactionDisposable.Dispose(); }

    static void OnMoneyTransaction(const MoneyTransactionData& data);
    static void LogCoin(const MoneyTransactionData& data);
    static void LogGem(const MoneyTransactionData& data);

    Disposable onMoneyTransactionDisposable;
};

}
