/*
 * Turns money types, transaction types and amounts into text, and item ids back into money types.
 * The icon markup is built from the lowercase type name, so a change to the names in Name also
 * changes which sprite is asked for.
 */
#include "data/money/money_text.h"

#include "base/log.h"
#include "base/text.h"

namespace bonko::inline DataSystem::inline Money {
namespace {

/// Both money enums count from `Null` = -1. A value past the names gives its number.
template <class Enum, std::size_t Count>
std::string NameCountingFromNull(Enum value, const char* const (&names)[Count])
{
    const int number = static_cast<int>(value);
    // Shifts the value so that Null at -1 lands on the first name. Coin is 0 and takes index 1; a
    // value of 5 gives index 6, past the three names, and comes out as "5".
    const int index = number + 1;
    return index >= 0 && index < static_cast<int>(Count) ? names[index] : std::to_string(number);
}

}

std::string MoneyFormat::Format(const Decimal& amount)
{
    return amount.ToString();
}

std::string MoneyExtension::Name(MoneyType moneyType)
{
    return NameCountingFromNull(moneyType, {"Null", "Coin", "Gem"});
}

std::string MoneyExtension::Name(MoneyTransactionType transactionType)
{
    return NameCountingFromNull(transactionType, {"Null", "Increase", "Decrease"});
}

MoneyType MoneyExtension::FromString(std::string_view moneyType)
{
    // Lowercased once, so "Coin" and "COIN" match as well.
    const std::string text = ToLower(moneyType);
    if (text == "coin" || text == "gem")
        return text == "coin" ? MoneyType::Coin : MoneyType::Gem;
    Log::Error("Chưa code loại money này: {}", text);
    return MoneyType::Null;
}

std::string MoneyExtension::GetTextIcon(MoneyType moneyType)
{
    if (moneyType != MoneyType::Coin && moneyType != MoneyType::Gem)
        return " Null";
    return fmt::format("<sprite=\"{}\" index=0>", ToLower(Name(moneyType)));
}

std::string MoneyExtension::ToString(MoneyType, const Decimal& amount, bool thousandsSeparator)
{
    // The type plays no part in the number. 1234.5 gives "1,234.5" with the separator and "1234.5"
    // without, and 7 gives "7" with no trailing zeros.
    return StringFormat(thousandsSeparator ? "{0:#,##0.##}" : "{0:0.##}", amount);
}

std::string MoneyExtension::ToStringWithIcon(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator)
{
    return ToString(moneyType, amount, thousandsSeparator) + GetTextIcon(moneyType);
}

std::string MoneyExtension::ToStringWithIconReverse(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator)
{
    return GetTextIcon(moneyType) + ToString(moneyType, amount, thousandsSeparator);
}

}
