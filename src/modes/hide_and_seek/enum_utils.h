#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bonko::HideAndSeek::Utils::EnumUtils {

/// An enumeration takes part by specialising this with `static constexpr std::pair<E, std::string_view> kValues[]`,
/// each value with its name, in the order of declaration.
template <class E>
struct Names;

template <class E>
concept Named = std::is_enum_v<E> && requires
{
    Names<E>::kValues;
};

/// The number of values; 0 for a type that is no enumeration with names.
template <class T>
constexpr size_t GetCount()
{
    if constexpr (Named<T>)
        return std::size(Names<T>::kValues);
    else
        return 0;
}

template <Named E>
std::vector<E> GetValues()
{
    std::vector<E> values;
    for (const auto& [value, name] : Names<E>::kValues)
        values.push_back(value);
    return values;
}

template <Named E>
std::optional<std::string_view> NameOf(E value)
{
    for (const auto& [each, name] : Names<E>::kValues) {
        if (each == value)
            return name;
    }
    return std::nullopt;
}

/// A value's name or its number; a number stands for itself even when no value has it. Throws
/// `std::invalid_argument` for other text.
template <Named E>
E Parse(std::string_view text)
{
    for (const auto& [value, name] : Names<E>::kValues) {
        if (text == name)
            return value;
    }
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("no value of the enumeration: " + std::string(text));
    return static_cast<E>(number);
}

/// As `Parse`, but none for bad text and for a number that no value has.
template <Named E>
std::optional<E> TryParse(std::string_view text)
{
    try {
        const E value = Parse<E>(text);
        return EnumUtils::NameOf(value) ? std::optional(value) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}
