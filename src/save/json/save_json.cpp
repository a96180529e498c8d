/*
 * Writes save values as compact JSON text and gives lenient access to them. Writing walks the
 * value recursively and appends to one string, choosing the form by the alternative the variant
 * holds. Reading does not fail on a wrong type: a lookup in a non-object finds nothing, and a
 * value that is no number gives 0. Changing members is strict and needs an object.
 */
#include "save/json/save_json.h"

#include "base/number_text.h"
#include "base/utf8.h"
#include "save/json/escapes.h"
#include "save/saturate.h"

#include <fmt/format.h>

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

void WriteString(std::string_view text, std::string& out)
{
    out += '"';
    while (!text.empty()) {
        const auto [codePoint, length, wellFormed] = FirstCharacter(text);
        const char first = text.front();
        if (!wellFormed)
            AppendUtf8(out, codePoint); // The reader takes broken UTF-8 for damage.
        else if (const std::size_t escape = kEscapedCharacters.find(first); escape != std::string_view::npos)
            out.append({'\\', kEscapeLetters[escape]});
        else if (codePoint < ' ')
            out += fmt::format("\\u{:04X}", static_cast<int>(first));
        else
            out += text.substr(0, length);
        text.remove_prefix(length);
    }
    out += '"';
}

template <class Items, class WriteItem>
void WriteList(char open, const Items& items, char close, std::string& out, WriteItem writeItem)
{
    out += open;
    for (const auto& item : items) {
        // Compared by address, since equal values may occur twice in a list. An empty list never
        // gets here, so `front` has an element.
        if (&item != &items.front())
            out += ',';
        writeItem(item);
    }
    out += close;
}

}

std::string SaveJson::ToString() const
{
    std::string text;
    WriteTo(text);
    return text;
}

void SaveJson::WriteTo(std::string& out) const
{
    if (const auto* object = std::get_if<Members>(&value)) {
        WriteList('{', *object, '}', out, [&](const auto& member) {
            WriteString(member.first, out);
            out += ':';
            member.second.WriteTo(out);
        });
    } else if (const auto* array = std::get_if<Array>(&value)) {
        WriteList('[', *array, ']', out, [&](const SaveJson& item) { item.WriteTo(out); });
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        WriteString(*text, out);
    } else if (const auto* number = std::get_if<double>(&value)) {
        out += GeneralText(*number);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else {
        out += "null";
    }
}

const SaveJson::Members& SaveJson::members() const
{
    // Stands in for every value that is no object, so callers can loop over the result without a
    // check.
    static const Members none;
    const auto* object = std::get_if<Members>(&value);
    return object ? *object : none;
}

const SaveJson* SaveJson::Find(std::string_view name) const
{
    for (const auto& member : members()) {
        if (member.first == name)
            return &member.second;
    }
    return nullptr;
}

// Replacing keeps the member's place in the order. On a value that is no object, `std::get` throws
// `std::bad_variant_access`.
void SaveJson::Set(std::string_view name, SaveJson member)
{
    for (auto& [key, existing] : std::get<Members>(value)) {
        if (key == name) {
            existing = std::move(member);
            return;
        }
    }
    Append(name, std::move(member));
}

void SaveJson::Append(std::string_view name, SaveJson member)
{
    std::get<Members>(value).emplace_back(name, std::move(member));
}

std::int32_t SaveJson::AsInt() const
{
    return Saturate<std::int32_t>(AsDouble());
}

std::int64_t SaveJson::AsLong() const
{
    // A text is parsed as an integer directly, because a detour through `double` loses digits
    // above 2^53: "9007199254740993" would come back as 9007199254740992.
    const auto* text = std::get_if<std::string>(&value);
    return text ? TryParseLong(*text).value_or(0) : Saturate<std::int64_t>(AsDouble());
}

double SaveJson::AsDouble() const
{
    if (const auto* text = std::get_if<std::string>(&value))
        return TryParseDouble(*text).value_or(0);
    const auto* number = std::get_if<double>(&value);
    return number ? *number : 0;
}

std::string SaveJson::AsText() const
{
    // The string `a` comes back bare here, where `ToString` puts it in quotes.
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : ToString();
}

}
