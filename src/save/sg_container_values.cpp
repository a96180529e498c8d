/*
 * Treats a node's children as a list of plain values. The alternative held by an `Element` decides
 * everything: which setter `Store` calls, which getter `Read` calls and how `Holds` compares.
 * `OnlyDate` and `OnlyTime` wrap a `DateTime` so that it selects the date or time form, and the
 * suffixed methods at the end only wrap and unwrap. Searches and deletions walk the children in
 * slot order under the database lock.
 */
#include "base/math.h"
#include "save/sg_node.h"

#include <ranges>

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

using Element = SGContainer::Element;
using OnlyDate = SGContainer::OnlyDate;
using OnlyTime = SGContainer::OnlyTime;

// Joins several lambdas into one overload set, from which `std::visit` picks by the type held.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// A bool is stored as the integer 1 or 0, which is why `IsDeletableAs` counts it among the
// numbers.
void Store(const SGNode& child, const Element& element)
{
    std::visit(Overloaded{
                   [&](const std::string& value) { child.SetString(value); },
                   [&](int value) { child.SetInt(value); },
                   [&](float value) { child.SetFloat(value); },
                   [&](std::int64_t value) { child.SetLong(value); },
                   [&](const Decimal& value) { child.SetDecimal(value); },
                   [&](bool value) { child.SetInt(value ? 1 : 0); },
                   [&](DateTime value) { child.SetDateTime(value); },
                   [&](OnlyDate date) { child.SetDate(date.value); },
                   [&](OnlyTime time) { child.SetTime(time.value); },
               },
               element);
}

/// Reads the child in the kind of `fallback`.
Element Read(const SGNode& child, const Element& fallback)
{
    // The fallback does two jobs: its type chooses the getter and its value is the getter's
    // default.
    return std::visit(Overloaded{
                          [&](const std::string& value) -> Element { return child.GetString(value); },
                          [&](int value) -> Element { return child.GetInt(value); },
                          [&](float value) -> Element { return child.GetFloat(value); },
                          [&](std::int64_t value) -> Element { return child.GetLong(value); },
                          [&](const Decimal& value) -> Element { return child.GetDecimal(value); },
                          [&](bool value) -> Element { return child.GetBool(value); },
                          [&](DateTime value) -> Element { return child.GetDateTime(value); },
                          [&](OnlyDate date) -> Element { return OnlyDate{child.GetDate(date.value)}; },
                          [&](OnlyTime time) -> Element { return OnlyTime{child.GetTime(time.value)}; },
                      },
                      fallback);
}

// Floats are compared approximately, as rounding would defeat `==`, and times through
// `EqualsTime`. Other types reach the generic case: an int could convert to float, but the
// template matches it exactly and wins. There the child is read with an empty `T()` as the
// default.
bool Holds(const SGNode& child, const Element& element)
{
    return std::visit(Overloaded{
                          [&](float value) { return Approximately(child.GetFloat(), value); },
                          [&](OnlyDate date) { return child.GetDate() == date.value; },
                          [&](OnlyTime time) { return child.EqualsTime(time.value); },
                          [&]<class T>(const T& value) { return std::get<T>(Read(child, T())) == value; },
                      },
                      element);
}

/// Deleting by a kind that is stored as text passes over the children that are not text.
bool IsDeletableAs(const SGNode& child, const Element& kind)
{
    // Only the type of `kind` counts, not its value. Strings, `DateTime`, `OnlyDate` and
    // `OnlyTime` are not numbers, so they require a text child; for a number, any child passes and
    // the getter decides.
    const auto isNumber = []<class T>(const T&) { return std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>; };
    return std::visit(isNumber, kind) || child.NodeType() == NodeType::String;
}

template <class Kind>
void AddRangeAs(const SGContainer& list, std::span<const DateTime> values)
{
    // The view wraps each value as it is read, so no second list is built.
    list.AddChildValueRange(values | std::views::transform([](DateTime value) { return Kind{value}; }));
}

template <class Kind>
int DeleteAllAs(const SGContainer& list, const SGContainer::DateTimeMatch& match)
{
    return list.DeleteAllChildValue<Kind>([&](const Kind& element) { return match(element.value); });
}

template <class Kind>
bool TryGetAs(const SGContainer& list, const ChildKey& key, DateTime defaultValue, DateTime& value)
{
    // Filled even when no child is found, since `TryGetChildValue` then hands back the default;
    // `value` is therefore set on both outcomes.
    Kind element;
    const bool found = list.TryGetChildValue(key, Kind{defaultValue}, element);
    value = element.value;
    return found;
}

}

bool SGContainer::HasChildValue(const Element& value) const
{
    for (const SGNode& child : *this) {
        if (Holds(child, value))
            return true;
    }
    return false;
}

SGNode SGContainer::AddChildValue(const Element& value) const
{
    // Held until the value is stored, so that neither another thread nor the writer sees the new
    // child still undefined.
    const auto lock = LockChildren();
    SGNode child = AddChild();
    Store(child, value);
    return child;
}

bool SGContainer::DeleteChildValue(const Element& value) const
{
    for (const SGNode& child : *this) {
        // The type test comes first, so a text-based getter is never tried on a child that is not
        // text.
        if (IsDeletableAs(child, value) && Holds(child, value)) {
            child.Delete();
            // Leaving at once is required: the loop would throw if it went on after the deletion.
            return true;
        }
    }
    return false;
}

int SGContainer::DeleteAllElements(const Element& kind, const std::function<bool(const Element&)>& match) const
{
    // `DeleteAllChild` collects before it deletes, so `match` sees each child while the list is
    // still whole. For `DeleteAllChildValue<int>` the kind is 0, and each child is read with
    // `GetInt`.
    return DeleteAllChild([&](const SGNode& child) { return IsDeletableAs(child, kind) && match(Read(child, kind)); });
}

bool SGContainer::TryGetElement(const ChildKey& key, Element& value) const
{
    const SGNode child = TryGetChild(key);
    // A missing child leaves the caller's default in `value`. An empty key ends the same way,
    // after `TryGetChild` has logged it.
    if (child)
        value = Read(child, value);
    return static_cast<bool>(child);
}

SGNode SGContainer::AddChildValue_DateTime(DateTime value) const
{
    // A bare `DateTime` is an alternative of its own, so it needs no wrapper and is stored with
    // `SetDateTime`.
    return AddChildValue(value);
}

void SGContainer::AddChildValueRange_DateTime(std::span<const DateTime> values) const
{
    AddChildValueRange(values);
}

int SGContainer::DeleteAllChildValue_DateTime(const DateTimeMatch& match) const
{
    // `T` is deduced as `DateTime` from the function type, so the predicate passes through
    // unwrapped.
    return DeleteAllChildValue(match);
}

bool SGContainer::TryGetChildValue_DateTime(const ChildKey& key, DateTime defaultValue, DateTime& value) const
{
    return TryGetChildValue(key, defaultValue, value);
}

SGNode SGContainer::AddChildValue_Date(DateTime value) const
{
    // The wrapper is what leads `Store` to `SetDate`; a bare value would be stored as a full date
    // and time.
    return AddChildValue(OnlyDate{value});
}

void SGContainer::AddChildValueRange_Date(std::span<const DateTime> values) const
{
    AddRangeAs<OnlyDate>(*this, values);
}

int SGContainer::DeleteAllChildValue_Date(const DateTimeMatch& match) const
{
    // The predicate still receives a plain `DateTime`, taken out of the wrapper for each child
    // that is text.
    return DeleteAllAs<OnlyDate>(*this, match);
}

bool SGContainer::TryGetChildValue_Date(const ChildKey& key, DateTime defaultValue, DateTime& value) const
{
    return TryGetAs<OnlyDate>(*this, key, defaultValue, value);
}

SGNode SGContainer::AddChildValue_Time(DateTime value) const
{
    // Stored with `SetTime`, and later matched by `EqualsTime` instead of `==`.
    return AddChildValue(OnlyTime{value});
}

void SGContainer::AddChildValueRange_Time(std::span<const DateTime> values) const
{
    AddRangeAs<OnlyTime>(*this, values);
}

int SGContainer::DeleteAllChildValue_Time(const DateTimeMatch& match) const
{
    return DeleteAllAs<OnlyTime>(*this, match);
}

bool SGContainer::TryGetChildValue_Time(const ChildKey& key, DateTime defaultValue, DateTime& value) const
{
    // If the getter throws for an unsuitable child, `value` keeps what it held before the call.
    return TryGetAs<OnlyTime>(*this, key, defaultValue, value);
}

}
