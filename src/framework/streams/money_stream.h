#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/decimal.h"
#include "reactive/subject.h"

namespace bonko::inline DataSystem::inline Money {

enum class MoneyType { Null = -1, Coin, Gem };
enum class MoneyTransactionType { Null = -1, Increase, Decrease };
enum class MoneyTransactionResult { Null = -1, Success, NotEnough, Cancel, Error };

/// What a caller says about a transaction, such as its "where" and "reason".
using MoneyParameters = std::map<std::string, std::string>;

/// One attempt to add to a wallet or take from it.
struct MoneyTransactionData {
    /// The entries of those names in `parameters`, if there are any.
    std::optional<std::string> where() const;
    std::optional<std::string> reason() const;
    void SetWhere(std::string where);
    void SetReason(std::string reason);

    MoneyType moneyType = MoneyType::Null;
    MoneyTransactionType transactionType = MoneyTransactionType::Null;
    MoneyTransactionResult result = MoneyTransactionResult::Null;
    Decimal amount;
    std::optional<MoneyParameters> parameters;
};

namespace MoneyStream {

/// The subject on which both wallets announce every change. Only they emit on it.
Subject<MoneyTransactionData>& onTransaction();

}

}
