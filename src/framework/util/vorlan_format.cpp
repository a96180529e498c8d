/*
 * Turns values into text and back by picking a pattern or a parser and leaving the work to the
 * base types. One pattern lookup serves both directions of a date, so text written with a
 * `DateTimeFormat` is read with the same pattern. The `Try` forms run their throwing twins through
 * one helper that turns an exception into an empty optional.
 */
#include "framework/util/vorlan_format.h"

#include "base/log.h"
#include "base/number_text.h"

namespace bonko::VorlanFormat {
namespace {

std::string_view PatternOf(DateTimeFormat format)
{
    switch (format) {
    case DateTimeFormat::OnlyDate: return DateTime::kDatePattern;
    case DateTimeFormat::OnlyTime: return DateTime::kTimePattern;
    case DateTimeFormat::DateAndTime: return DateTime::kDateTimePattern;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    throw std::invalid_argument("Chưa code định dạng này");
}

template <class Number>
std::optional<Number> TryParse(Number (*parse)(std::string_view), std::string_view text)
{
    try {
        return parse(text);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}

std::string FormatTime(std::string_view format, std::int64_t seconds)
{
    // 3725 seconds give "62:05" here and "01:02:05" in the longer form.
    if (format == "mm:ss")
        return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    if (format == "hh:mm:ss")
        return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    throw std::invalid_argument("Format không hợp lệ hoặc chưa code");
}

std::string DateTimeToString(DateTime dateTime, DateTimeFormat format)
{
    return dateTime.ToString(PatternOf(format));
}

DateTime StringToDateTime(std::string_view text, DateTimeFormat format)
{
    return DateTime::ParseExact(text, PatternOf(format));
}

float StringToFloat(std::string_view text)
{
    const std::optional<double> value = TryParseDouble(text);
    // Refuses a number that is finite as a double but overflows a float, such as 1e39. An infinity
    // that was parsed as such passes.
    if (!value || (std::isfinite(*value) && std::isinf(static_cast<float>(*value))))
        throw std::invalid_argument(fmt::format("\"{}\" is not a float", text));
    return static_cast<float>(*value);
}

std::optional<float> TryStringToFloat(std::string_view text)
{
    return TryParse(StringToFloat, text);
}

std::string FloatToString(float value)
{
    return GeneralText(value);
}

std::string FormatMoney(float value)
{
    return Format("{0:0.#######}", value);
}

Decimal StringToDecimal(std::string_view text)
{
    return Decimal::Parse(text);
}

std::optional<Decimal> TryStringToDecimal(std::string_view text)
{
    return TryParse(StringToDecimal, text);
}

std::string DecimalToString(const Decimal& value)
{
    return value.ToString();
}

}
