#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// A child's key as an argument: a text, which it only borrows, or an integer, which stands for its digits.
class ChildKey {
public:
    ChildKey(std::string_view text) : borrowed(text) {}
    ChildKey(const std::string& text) : borrowed(text) {}
    ChildKey(const char* text) : borrowed(text ? text : "") {}
    template <std::integral Integer>
    ChildKey(Integer number) : digits(std::to_string(number))
    {}

    std::string_view text() const { return digits.empty() ? borrowed : digits; }

private:
    std::string_view borrowed;
    std::string digits;
};

}
