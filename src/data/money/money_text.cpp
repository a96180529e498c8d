#include "data/money/money_text.h"

#include "base/log.h"
#include "base/text.h"

namespace bonko::inline DataSystem::inline Money {

std::string MoneyFormat::Format(const Decimal& amount)
{
    return amount.ToString();
}

std::string MoneyExtension::Name(MoneyType moneyType)
{
    switch (moneyType) {
    case MoneyType::Null: return "Null";
    case MoneyType::Coin: return "Coin";
    case MoneyType::Gem: return "Gem";
    }
    return std::to_string(static_cast<int>(moneyType));
}

std::string MoneyExtension::Name(MoneyTransactionType transactionType)
{
    switch (transactionType) {
    case MoneyTransactionType::Null: return "Null";
    case MoneyTransactionType::Increase: return "Increase";
    case MoneyTransactionType::Decrease: return "Decrease";
    }
    return std::to_string(static_cast<int>(transactionType));
}

MoneyType MoneyExtension::FromString(std::string_view moneyType)
{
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
