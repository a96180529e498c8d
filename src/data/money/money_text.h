#pragma once

#include "base/composite_format.h"
#include "framework/streams/money_stream.h"

namespace bonko::inline DataSystem::inline Money {

namespace MoneyFormat {
/// The decimal's plain digits.
std::string Format(const Decimal& amount);
}

namespace MoneyExtension {

/// "Coin", "Gem", "Null", or the number of a value that has no name.
std::string Name(MoneyType moneyType);
/// "Increase", "Decrease", "Null", or the number of a value that has no name.
std::string Name(MoneyTransactionType transactionType);
/// "coin" or "gem" in any letter case; anything else logs an error and gives `Null`.
MoneyType FromString(std::string_view moneyType);
/// Markup for an inline icon.
std::string GetTextIcon(MoneyType moneyType);

/// At most two decimals. The icon comes after the number, or in reverse before it.
std::string ToString(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator);
std::string ToStringWithIcon(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator);
std::string ToStringWithIconReverse(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator);

template <class... Args>
std::string StringFormat(std::string_view format, const Args&... args)
{
    return FormatComposite(format, args...);
}

}

}
