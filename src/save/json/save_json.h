#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// A value in the save files' dialect of JSON: members keep their order, numbers are doubles written with
/// 15 digits (NaN and the infinities included), and any value can be read as a number or as text.
class SaveJson {
public:
    using Array = std::vector<SaveJson>;
    using Members = std::vector<std::pair<std::string, SaveJson>>;

    /// An object without members.
    SaveJson() = default;
    explicit SaveJson(std::nullptr_t) : value(nullptr) {}
    explicit SaveJson(bool flag) : value(flag) {}
    explicit SaveJson(double number) : value(number) {}
    explicit SaveJson(std::string text) : value(std::move(text)) {}
    explicit SaveJson(Array items) : value(std::move(items)) {}
    explicit SaveJson(Members members) : value(std::move(members)) {}

    /// Reads a document, which is one object; an empty text gives one without members. Throws `DamagedDataError`.
    static SaveJson Parse(std::string_view text);
    /// Compact UTF-8 text.
    std::string ToString() const;

    /// None unless this is an object.
    const Members& members() const;
    const SaveJson* Find(std::string_view name) const;
    /// Adds a last member to an object that has none of that name.
    void Append(std::string_view name, SaveJson member);
    /// Replaces the member of that name, or else appends it.
    void Set(std::string_view name, SaveJson member);

    /// Numbers truncate and saturate; a text is parsed; whatever is no number reads as 0.
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    /// A string's own text, else the value as it is written.
    std::string AsText() const;

private:
    void WriteTo(std::string& out) const;

    std::variant<Members, std::nullptr_t, bool, double, std::string, Array> value;
};

}
