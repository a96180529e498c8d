#pragma once

#include "base/big_integer.h"
#include "base/date_time.h"
#include "base/decimal.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace bonko {

/// One value for a composite format.
class FormatArg {
public:
    template <std::integral Integer>
    FormatArg(Integer number)
        : value(BigInteger(static_cast<std::int64_t>(number))), bits(sizeof(Integer) > 4 ? 64 : 32)
    {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(char letter) : value(std::string(1, letter)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const Decimal& number) : value(number) {}
    FormatArg(const BigInteger& number) : value(number) {}
    FormatArg(DateTime moment) : value(moment) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    /// The value's text in `pattern`, which is what follows the colon of a placeholder:
    /// a picture ("00", "0.##", "#,##0.##"), a letter with an optional count ("D2", "F1", "N0", "X"), or a date's.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, BigInteger, float, double, Decimal, DateTime> value;
    /// The width at which a negative integer wraps in hexadecimal.
    int bits = 64;
};

/// Fills a format that is data, such as "{0:00}:{1:00}" or "+{0} Coins", the same way in every locale.
/// Halves round away from zero; "{{" and "}}" are braces. A bad format throws `std::invalid_argument`.
std::string FormatCompositeList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args)
{
    return FormatCompositeList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}
