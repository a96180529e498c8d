/*
 * Turns JSON price descriptors into immutable shared records. The text of `priceType` is mapped to
 * an enum value, which selects the record type whose own parser reads the remaining fields. Text,
 * single tokens and lists all end in the same token parser, so a kind is handled alike wherever it
 * appears.
 */
#include "data/records/price_data.h"

#include "base/log.h"

namespace bonko::inline DataSystem::inline PriceSystem {
namespace {

// A new kind needs an entry here and a case in the switch of `ParseFromJToken`; with only one of
// them it can't be parsed.
constexpr std::pair<std::string_view, PriceType> kPriceTypes[] = {
    {"game_item", PriceType::GameItem}, {"ads", PriceType::Ads}, {"iap", PriceType::IAP}, {"free", PriceType::Free}};

template <class Record>
PriceDataPtr Parse(const Json& token)
{
    // The concrete record is built first and only then converted to a pointer to the base, so its
    // own fields are kept.
    return std::make_shared<Record>(Record::ParseFromJToken(token));
}

}

PriceType PriceTypeExtension::FromString(std::string_view priceTypeString)
{
    for (const auto& [text, type] : kPriceTypes) {
        if (text == priceTypeString)
            return type;
    }
    Log::Error("Chưa code FromString cho loại price type này: {}", priceTypeString);
    return PriceType::Null;
}

PriceData_GameItem PriceData_GameItem::ParseFromJToken(const Json& token)
{
    PriceData_GameItem price;
    price.gameItemId = token["gameItemId"].As<std::string>();
    price.amount = token["amount"].As<std::int64_t>();
    return price;
}

PriceData_Ads PriceData_Ads::ParseFromJToken(const Json& token)
{
    PriceData_Ads price;
    // A descriptor without an amount costs one ad.
    price.amount = token["amount"].Or(1);
    return price;
}

PriceData_IAP PriceData_IAP::ParseFromJToken(const Json& token)
{
    PriceData_IAP price;
    price.productId = token["productId"].As<std::string>();
    return price;
}

PriceDataPtr PriceDataParser::ParseFromJson(std::string_view json)
{
    return ParseFromJToken(Json::Parse(json, "price"));
}

PriceDataPtr PriceDataParser::ParseFromJToken(const Json& token)
{
    // An unknown kind logs twice: once in `FromString`, with its text, and once below. There is no
    // default case, so compilers can warn when an enumerator is left out.
    switch (PriceTypeExtension::FromString(token["priceType"].Or(""))) {
    case PriceType::GameItem: return Parse<PriceData_GameItem>(token);
    case PriceType::Ads: return Parse<PriceData_Ads>(token);
    case PriceType::IAP: return Parse<PriceData_IAP>(token);
    case PriceType::Free: return Parse<PriceData_Free>(token);
    case PriceType::Null: break;
    }
    Log::Error("Chưa code parse cho price type này: Null");
    return nullptr;
}

std::vector<PriceDataPtr> PriceDataParser::ParseListFromJson(std::string_view json)
{
    std::vector<PriceDataPtr> prices;
    // Null results are kept, so positions match the JSON: with an unknown second entry of three,
    // the list still has three elements and the second is null.
    for (const Json& token : Json::Parse(json, "prices").Items())
        prices.push_back(ParseFromJToken(token));
    return prices;
}

}
