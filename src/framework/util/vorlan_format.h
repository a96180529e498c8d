#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/composite_format.h"

/// Times, dates, numbers and money as text and back, the same in every locale.
/// A text that does not parse throws; the `Try` forms log it instead.
namespace bonko::VorlanFormat {

/// "dd-MM-yyyy", "HH:mm:ss", or both with a blank between.
enum class DateTimeFormat { OnlyDate, OnlyTime, DateAndTime };

/// Fills a composite format such as "+{0} Coins".
template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatComposite(format, args...);
}

/// `format` is "mm:ss" or "hh:mm:ss". The first field is not capped: 6000 seconds are "100:00".
std::string FormatTime(std::string_view format, std::int64_t seconds);

std::string DateTimeToString(DateTime dateTime, DateTimeFormat format);
DateTime StringToDateTime(std::string_view text, DateTimeFormat format);

float StringToFloat(std::string_view text);
std::optional<float> TryStringToFloat(std::string_view text);
std::string FloatToString(float value);
/// At most seven decimals, with no trailing zeros and no grouping.
std::string FormatMoney(float value);

Decimal StringToDecimal(std::string_view text);
std::optional<Decimal> TryStringToDecimal(std::string_view text);
/// Keeps the scale: "1.50".
std::string DecimalToString(const Decimal& value);

}
