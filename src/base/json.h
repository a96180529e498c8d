#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"

namespace bonko {

/// Bad JSON, or JSON of the wrong shape. The message names the file and the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A cheap, read-only view of one JSON value that knows where it stands, so that every complaint names the
/// file and the field. A missing member is a view that is false: `json["speed"].Or(1.0f)`.
class Json {
public:
    /// A missing value.
    Json() = default;
    /// `source` names the text in errors. Comments are allowed; members keep their order.
    static Json Parse(std::string_view text, std::string source);

    /// Present and not null.
    explicit operator bool() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    /// Elements or members; 0 for anything else.
    int size() const;
    /// An array's elements; none for a missing value.
    std::vector<Json> Items() const;
    /// An object's members in file order; none for a missing value.
    std::vector<std::pair<std::string, Json>> Members() const;

    /// The value, which must be there. `T` is bool, int, std::int64_t, float, double, std::string, Vec2 or Vec3
    /// (an array, or one number for every axis), or Vec4.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const
    {
        return *this ? As<T>() : fallback;
    }
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
    template <class T>
    std::vector<T> AsList() const
    {
        std::vector<T> list;
        for (const Json& item : Items())
            list.push_back(item.As<T>());
        return list;
    }
    /// The choice that this string names: `AsOneOf<Shape>({{"box", Shape::Box}, {"ball", Shape::Ball}})`.
    template <class T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        std::vector<std::string_view> names;
        for (const auto& choice : choices)
            names.push_back(choice.first);
        return choices.begin()[IndexAmong(names)].second;
    }

    /// Fails on a member that is none of these, which catches misspelt fields.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Throws a `JsonError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// This object with the members of `overlay` laid over it, nested objects member by member.
    Json MergedWith(const Json& overlay) const;
    /// Compact text.
    std::string Dump() const;
    /// A text as a JSON string literal, for writing small documents with `fmt`.
    static std::string Quote(std::string_view text);

private:
    struct Document;
    struct Node;

    Json(std::shared_ptr<const Document> document, const void* value, std::string missingPath = {});
    Node node() const;
    std::string FieldPath() const;
    size_t IndexAmong(const std::vector<std::string_view>& names) const;

    std::shared_ptr<const Document> document;
    /// The value, or for a missing one its nearest ancestor that exists; `missingPath` leads on from there.
    const void* value = nullptr;
    std::string missingPath;
};

}
