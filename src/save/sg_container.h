#pragma once

#include "base/date_time.h"
#include "base/decimal.h"
#include "save/child_key.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <variant>

namespace bonko::inline Vorlan::inline SaveGameSystem {

class ChildIterator;
class ChildRange;
class DatabaseLock;
class SaveJson;
class SGNode;
struct NodeRecord;
struct Tree;

/// What `Database` and `SGNode` have in common: named children. Both are shared, nullable handles that keep their
/// database alive; using a null one throws. Any thread may use them, and every change is saved in the background.
class SGContainer {
public:
    explicit operator bool() const { return self != nullptr; }
    bool operator==(const SGContainer& other) const { return self == other.self; }

    /// Gets the child or creates it, undefined; a node that is indexed becomes an object. Null for an empty key.
    SGNode operator[](const ChildKey& key) const;
    SGNode AddChild(const ChildKey& key) const;
    /// Creates a child under the next free number: "0", "1"... A number is never handed out twice.
    SGNode AddChild() const;

    /// These only look, and create nothing. What is missing is null.
    bool HasChild(const ChildKey& key) const;
    SGNode TryGetChild(const ChildKey& key) const;
    SGNode TryGetChild(std::initializer_list<ChildKey> path) const;
    SGNode TryGetChild(std::span<const ChildKey> path) const;
    /// In creation order; throws `std::out_of_range`.
    SGNode GetChildAt(int index) const;
    int ChildCount() const;

    /// Deleting a child deletes all below it, and their files.
    void DeleteChild(const ChildKey& key) const;
    void DeleteChildAt(int index) const;
    void DeleteAllChild() const;
    /// Returns how many matched.
    int DeleteAllChild(const std::function<bool(const SGNode&)>& match) const;

    /// The children in slot order, where a new child takes a deleted one's place: `for (SGNode child : node)`.
    /// A loop holds the database lock, and throws if it adds or deletes a child of what it walks.
    ChildIterator begin() const;
    std::default_sentinel_t end() const { return {}; }
    ChildRange GetEnumerator() const;
    /// The children in creation order.
    ChildRange GetEnumerableExactOrder() const;

    /// The last number that `AddChild()` handed out.
    std::int64_t ChildKeySeq() const;
    void SetChildKeySeq(std::int64_t value) const;

    /// Children are loaded from their file on first use.
    bool IsInitialized() const;
    void InitializeIfNot() const;
    /// Loads the files of the children from `fromIndex` through `toIndex` now, on several threads.
    void InitializeChildRange(int fromIndex, int toIndex) const;
    void InitializeAllChild() const;

    /// These do nothing: there are no transactions.
    void BeginTransaction() const {}
    void Commit() const {}
    /// Holding it keeps other threads, the writer too, from seeing half of several changes.
    DatabaseLock& databaseLock() const;

    /// The document of this one's own file: the types, ids and values of its direct children.
    SaveJson ToJsonNode() const;
    std::string ToJson() const;
    /// Fills one that was never loaded; any other only logs an error.
    void FromJsonNode(const SaveJson& document) const;
    void FromJson(std::string_view text) const { FromJsonInternal(text, true); }
    void FromJsonInternal(std::string_view text, bool setChanged) const;

    // Children as a list of plain values, under the keys of `AddChild()`. An element is read with the getter of the
    // argument's kind, whose error comes through for a child of an unsuitable type.

    struct OnlyDate {
        DateTime value;
    };
    struct OnlyTime {
        DateTime value;
    };
    using Element = std::variant<std::string, int, float, std::int64_t, Decimal, bool, DateTime, OnlyDate, OnlyTime>;

    bool HasChildValue(const Element& value) const;
    SGNode AddChildValue(const Element& value) const;
    template <class Values = std::initializer_list<Element>>
    void AddChildValueRange(const Values& values) const;
    /// Deletes the first equal element in slot order; false when there is none.
    bool DeleteChildValue(const Element& value) const;
    /// `DeleteAllChildValue<int>([](int value) { return value > 10; })`; returns how many matched.
    template <class T>
    int DeleteAllChildValue(const std::function<bool(const T&)>& match) const;
    /// False, with the default in `value`, when there is no such child.
    template <class T>
    bool TryGetChildValue(const ChildKey& key, std::type_identity_t<T> defaultValue, T& value) const;
    template <class T>
    bool TryGetChildValue(const ChildKey& key, T& value) const
    {
        return TryGetChildValue(key, T(), value);
    }

    // The same for the three kinds that a `DateTime` can be stored as.

    using DateTimeMatch = std::function<bool(const DateTime&)>;

    bool HasChildValue_DateTime(DateTime value) const { return HasChildValue(value); }
    bool HasChildValue_Date(DateTime value) const { return HasChildValue(OnlyDate{value}); }
    bool HasChildValue_Time(DateTime value) const { return HasChildValue(OnlyTime{value}); }
    SGNode AddChildValue_DateTime(DateTime value) const;
    SGNode AddChildValue_Date(DateTime value) const;
    SGNode AddChildValue_Time(DateTime value) const;
    void AddChildValueRange_DateTime(std::span<const DateTime> values) const;
    void AddChildValueRange_Date(std::span<const DateTime> values) const;
    void AddChildValueRange_Time(std::span<const DateTime> values) const;
    bool DeleteChildValue_DateTime(DateTime value) const { return DeleteChildValue(value); }
    bool DeleteChildValue_Date(DateTime value) const { return DeleteChildValue(OnlyDate{value.date()}); }
    bool DeleteChildValue_Time(DateTime value) const { return DeleteChildValue(OnlyTime{value}); }
    int DeleteAllChildValue_DateTime(const DateTimeMatch& match) const;
    int DeleteAllChildValue_Date(const DateTimeMatch& match) const;
    int DeleteAllChildValue_Time(const DateTimeMatch& match) const;
    bool TryGetChildValue_DateTime(const ChildKey& key, DateTime defaultValue, DateTime& value) const;
    bool TryGetChildValue_Date(const ChildKey& key, DateTime defaultValue, DateTime& value) const;
    bool TryGetChildValue_Time(const ChildKey& key, DateTime defaultValue, DateTime& value) const;
    bool TryGetChildValue_DateTime(const ChildKey& key, DateTime& value) const
    {
        return TryGetChildValue_DateTime(key, {}, value);
    }
    bool TryGetChildValue_Date(const ChildKey& key, DateTime& value) const
    {
        return TryGetChildValue_Date(key, {}, value);
    }
    bool TryGetChildValue_Time(const ChildKey& key, DateTime& value) const
    {
        return TryGetChildValue_Time(key, {}, value);
    }

protected:
    SGContainer() = default;
    /// With no `owner` the handle does not keep the database alive.
    SGContainer(std::shared_ptr<NodeRecord> record, std::shared_ptr<Tree> owner);

    NodeRecord& record() const;

    std::shared_ptr<Tree> owner;
    std::shared_ptr<NodeRecord> self;

private:
    /// Takes the lock and loads the children.
    [[nodiscard]] std::unique_lock<DatabaseLock> LockChildren() const;
    int DeleteAllElements(const Element& kind, const std::function<bool(const Element&)>& match) const;
    /// `value` goes in as the default and comes out as what was read.
    bool TryGetElement(const ChildKey& key, Element& value) const;
};

template <class T>
int SGContainer::DeleteAllChildValue(const std::function<bool(const T&)>& match) const
{
    return DeleteAllElements(T(), [&](const Element& element) { return match(std::get<T>(element)); });
}

template <class T>
bool SGContainer::TryGetChildValue(const ChildKey& key, std::type_identity_t<T> defaultValue, T& value) const
{
    Element element = std::move(defaultValue);
    const bool found = TryGetElement(key, element);
    value = std::get<T>(std::move(element));
    return found;
}

}
