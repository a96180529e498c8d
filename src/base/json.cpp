/*
 * Parses text into one immutable tree and hands out light views of it. Each view shares ownership
 * of the `Document` and keeps the raw address of a value inside, so lookups copy no JSON. A lookup
 * that finds nothing yields a view that remembers the nearest existing ancestor and the path from
 * there. Typed reads check the kind first and report through `Fail`, which only then works out the
 * path by searching the tree for the address.
 */
#include "base/json.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bonko {

using Tree = nlohmann::ordered_json;

struct Json::Document {
    // Must not change once views exist, since they point straight at its nodes.
    Tree root;
    std::string source;
};

/// The library's value behind a view; null for a missing one.
struct Json::Node {
    const Tree& tree;
};

namespace {

/// Searched for only when an error is reported, so that reading carries no paths around.
std::optional<std::string> PathTo(const Tree& from, const void* target)
{
    // Compares addresses, not values, so equal values in different places are told apart.
    if (&from == target)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    // Depth first, building the path on the way back: for the 2 in {"a": [1, 2]} the inner call
    // gives "[1]" and the outer one ".a[1]".
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(item.value(), target))
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
    return std::nullopt;
}

std::string CompactText(const Tree& tree)
{
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

template <class Vector>
Vector ReadVector(const Json& json)
{
    if (json.IsNumber())
        return Vector(json.As<float>());
    if (!json.IsArray() || json.size() != Vector::length())
        json.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    // Reads through a view of each element, so a bad one is reported by its own path, such as
    // "offset[1]".
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = json[axis].As<float>();
    return vector;
}

}

Json::Json(std::shared_ptr<const Document> document, const void* value, std::string missingPath)
    : document(std::move(document)), value(value), missingPath(std::move(missingPath))
{}

Json Json::Parse(std::string_view text, std::string source)
{
    try {
        // The flags turn on exceptions and skip comments. The address of the root is taken only
        // after the tree has moved into its shared home.
        Tree root = Tree::parse(text, nullptr, true, true);
        const auto document = std::make_shared<const Document>(std::move(root), std::move(source));
        return {document, &document->root};
    } catch (const Tree::exception& error) {
        // The library's messages open with a bracketed tag, which is cut off. `source` is still
        // intact here, as parsing throws before it is moved.
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
}

Json::Node Json::node() const
{
    static const Tree kNull;
    // With a `missingPath`, `value` is only an ancestor and must not be read as the value itself.
    // The null is static because the returned node holds a reference.
    return {value && missingPath.empty() ? *static_cast<const Tree*>(value) : kNull};
}

Json::operator bool() const
{
    return !node().tree.is_null();
}

bool Json::IsBool() const
{
    return node().tree.is_boolean();
}

bool Json::IsNumber() const
{
    return node().tree.is_number();
}

bool Json::IsInteger() const
{
    // True for signed and unsigned integers, but not for 1.0, which is stored as floating point.
    return node().tree.is_number_integer();
}

bool Json::IsString() const
{
    return node().tree.is_string();
}

bool Json::IsArray() const
{
    return node().tree.is_array();
}

bool Json::IsObject() const
{
    return node().tree.is_object();
}

Json Json::operator[](std::string_view key) const
{
    // A null or missing value passes, so that lookups can be chained without a check at each step.
    if (*this && !IsObject())
        Fail("expected an object");
    const Tree& tree = node().tree;
    if (const auto member = tree.find(key); member != tree.end())
        return {document, &*member};
    // `value` stays at the ancestor while the path grows: if "a" is an empty object,
    // `["a"]["b"]["c"]` keeps the address of "a" and the path ".b.c".
    return {document, value, missingPath + "." + std::string(key)};
}

Json Json::operator[](int index) const
{
    if (*this && !IsArray())
        Fail("expected a list");
    // A negative index or one past the end gives a missing view, not an error.
    if (index >= 0 && index < size())
        return {document, &node().tree[static_cast<size_t>(index)]};
    return {document, value, fmt::format("{}[{}]", missingPath, index)};
}

int Json::size() const
{
    // The library counts a lone number or string as 1, hence the check.
    return node().tree.is_structured() ? static_cast<int>(node().tree.size()) : 0;
}

std::vector<Json> Json::Items() const
{
    if (*this && !IsArray())
        Fail("expected a list");
    std::vector<Json> items;
    // A null tree iterates as empty, so a missing list gives no items.
    for (const Tree& item : node().tree)
        items.push_back({document, &item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    if (*this && !IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : node().tree.items())
        members.emplace_back(member.key(), Json(document, &member.value()));
    return members;
}

template <>
bool Json::As() const
{
    if (!IsBool())
        Fail("expected true or false");
    return node().tree.get<bool>();
}

template <>
std::int64_t Json::As() const
{
    if (!IsInteger())
        Fail("expected a whole number");
    const auto number = node().tree.get<std::int64_t>();
    // An unsigned number above the signed range wraps to a negative one: 9223372036854775808 would
    // read as the lowest `std::int64_t`.
    if (node().tree.is_number_unsigned() && number < 0)
        Fail("the number is too large");
    return number;
}

template <>
int Json::As() const
{
    const auto number = As<std::int64_t>();
    if (!std::in_range<int>(number))
        Fail("the number is too large");
    return static_cast<int>(number);
}

template <>
double Json::As() const
{
    if (!IsNumber())
        Fail("expected a number");
    return node().tree.get<double>();
}

template <>
float Json::As() const
{
    const auto number = As<double>();
    // Checked before narrowing: 1e39 fits a double but not a float, and converting it would be
    // undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    return static_cast<float>(number);
}

template <>
std::string Json::As() const
{
    if (!IsString())
        Fail("expected a text");
    return node().tree.get<std::string>();
}

template <>
Vec2 Json::As() const
{
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 Json::As() const
{
    return ReadVector<Vec3>(*this);
}

template <>
Vec4 Json::As() const
{
    return ReadVector<Vec4>(*this);
}

size_t Json::IndexAmong(const std::vector<std::string_view>& names) const
{
    // The position matters, as `AsOneOf` uses it to index its choices. The first of two equal
    // names wins.
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end())
        Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, member] : Members()) {
        // Fails on the member, not on this object, so that the error names the unknown field.
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail("unknown field");
    }
}

std::string Json::FieldPath() const
{
    // Joins the path of the existing ancestor to the missing rest: ".enemies[2]" and ".speed"
    // become "enemies[2].speed" once the leading point is dropped.
    const std::string path = (document ? PathTo(document->root, value).value_or("") : "") + missingPath;
    return path.starts_with('.') ? path.substr(1) : path;
}

void Json::Fail(std::string_view problem) const
{
    const std::string field = FieldPath();
    // A typical message is "level.json: enemies[2].speed: missing; expected a number". The root
    // has no field part, and a value that is present, even null, has no "missing".
    throw JsonError(fmt::format("{}: {}{}{}{}", document ? document->source : "JSON", field, field.empty() ? "" : ": ",
                                missingPath.empty() ? "" : "missing; ", problem));
}

Json Json::MergedWith(const Json& overlay) const
{
    if (!overlay)
        return *this;
    if (!overlay.IsObject())
        overlay.Fail("expected an object");
    // Works on a copy, so existing views of either document stay valid.
    Tree merged = node().tree;
    // The flag merges nested objects: {"a": {"x": 1, "y": 2}} under {"a": {"y": 3}} gives x 1 and
    // y 3. Lists are replaced whole.
    merged.update(overlay.node().tree, true);
    // Errors in the result name the overlay's source, even for members that came from the base.
    const auto result = std::make_shared<const Document>(std::move(merged), overlay.document->source);
    return {result, &result->root};
}

std::string Json::Dump() const
{
    return CompactText(node().tree);
}

std::string Json::Quote(std::string_view text)
{
    // Names and values are nearly always plain, and need no escapes. Building a tree for each took a fifth of the time
    // that the analytics spend on a coin earned.
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    // Quotes, backslashes, control characters and any byte outside ASCII go through the library,
    // which escapes or replaces where needed.
    if (!plain)
        return CompactText(Tree(text));
    std::string quoted;
    quoted.reserve(text.size() + 2);
    return quoted.append(1, '"').append(text).append(1, '"');
}

}
