/*
 * Lets callers name a place and a reason as plain strings, and passes them as a map to the virtual
 * forms that do the work.
 */
#include "data/money/money_base.h"

#include "data/money/parameters_where_reason.h"

namespace bonko::inline DataSystem::inline Money {
namespace {

std::optional<MoneyParameters> ParametersIfAny(std::string_view where, std::string_view reason)
{
    MoneyParameters parameters = ParametersWhereReason::Create(where, reason);
    // With both strings empty the wallet gets no parameters at all instead of an empty map.
    return parameters.empty() ? std::nullopt : std::optional(std::move(parameters));
}

}

MoneyTransactionData MoneyBase::Plus(const Decimal& amount, std::string_view where, std::string_view reason)
{
    return Plus(amount, ParametersIfAny(where, reason));
}

MoneyTransactionData MoneyBase::Minus(const Decimal& amount, std::string_view where, std::string_view reason)
{
    return Minus(amount, ParametersIfAny(where, reason));
}

}
