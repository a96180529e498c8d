#pragma once

#include "save/child_iterator.h"
#include "save/node_type.h"
#include "save/sg_container.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

class Database;

/// One node of the save tree: an object with children, one typed value, or nothing yet.
/// `SaveGame::Default()["inventory"]["coin"].SetLong(5)`. A handle stays usable after its node is deleted.
class SGNode : public SGContainer {
public:
    static constexpr DateTime DefaultDateTime{};
    static constexpr DateTime DefaultDate{};
    static constexpr DateTime DefaultTime{};

    /// A null handle.
    SGNode() = default;
    /// For the tree's own use.
    SGNode(std::shared_ptr<NodeRecord> record, std::shared_ptr<Tree> owner)
        : SGContainer(std::move(record), std::move(owner))
    {}

    const std::string& Key() const;
    SaveGameSystem::Database Database() const;
    /// Null for a top-level node.
    SGNode Parent() const;
    /// The top-level node at or above this one.
    SGNode Root() const;
    bool IsRoot() const;
    bool IsDeleted() const;
    /// Deletes the child of this key from the owner.
    void Delete() const;

    SaveGameSystem::NodeType NodeType() const;
    /// Drops the value of another type. Unlike the typed setters it marks nothing for saving.
    void SetNodeType(SaveGameSystem::NodeType type) const;
    bool IsPrimitive() const { return NodeType() != SaveGameSystem::NodeType::Object; }

    /// Names the node's own file. A node takes an id with its first child.
    std::int64_t NodeId() const;
    void SetNodeId(std::int64_t id) const;
    bool HasNodeId() const { return NodeId() > 0; }

    /// A setter replaces whatever the node held. An object keeps its children for when it is next indexed.
    void SetString(std::string_view value) const;
    void SetInt(int value) const;
    void SetFloat(float value) const;
    void SetLong(std::int64_t value) const;
    void SetDecimal(const Decimal& value) const;
    void SetBool(bool value) const;
    void SetBigInt(const BigInteger& value) const;
    void SetDateTime(DateTime value) const;
    void SetDate(DateTime value) const;
    void SetTime(DateTime value) const;

    /// An undefined node gives the default and stays undefined. Numbers convert between kinds, truncating;
    /// an object, or a text where a number is wanted and the reverse, throws. Getters never wait for the database lock.
    std::string GetString(std::string_view defaultValue = "") const;
    int GetInt(int defaultValue = 0) const;
    float GetFloat(float defaultValue = 0) const;
    std::int64_t GetLong(std::int64_t defaultValue = 0) const;
    Decimal GetDecimal(const Decimal& defaultValue = {}) const;
    bool GetBool(bool defaultValue = false) const;
    BigInteger GetBigInt(const BigInteger& defaultValue = {}) const;
    /// Each reads what any of the three date setters wrote; an empty text gives the default.
    DateTime GetDateTime(DateTime defaultValue = DefaultDateTime) const;
    DateTime GetDate(DateTime defaultValue = DefaultDate) const;
    DateTime GetTime(DateTime defaultValue = DefaultTime) const;
    /// Whether `GetTime()` has the same hour, minute and second.
    bool EqualsTime(DateTime otherTimeValue) const;

    /// The values as properties.
    std::string StringValue() const { return GetString(); }
    int IntValue() const { return GetInt(); }
    float FloatValue() const { return GetFloat(); }
    std::int64_t LongValue() const { return GetLong(); }
    Decimal DecimalValue() const { return GetDecimal(); }
    bool BoolValue() const { return GetBool(); }
    BigInteger BigIntValue() const { return GetBigInt(); }
    DateTime DateTimeValue() const { return GetDateTime(); }
    DateTime DateValue() const { return GetDate(); }
    DateTime TimeValue() const { return GetTime(); }
    void SetStringValue(std::string_view value) const { SetString(value); }
    void SetIntValue(int value) const { SetInt(value); }
    void SetFloatValue(float value) const { SetFloat(value); }
    void SetLongValue(std::int64_t value) const { SetLong(value); }
    void SetDecimalValue(const Decimal& value) const { SetDecimal(value); }
    void SetBoolValue(bool value) const { SetBool(value); }
    void SetBigIntValue(const BigInteger& value) const { SetBigInt(value); }
    void SetDateTimeValue(DateTime value) const { SetDateTime(value); }
    void SetDateValue(DateTime value) const { SetDate(value); }
    void SetTimeValue(DateTime value) const { SetTime(value); }
};

// Here because it needs the whole of `SGNode`.
template <class Values>
void SGContainer::AddChildValueRange(const Values& values) const
{
    const std::scoped_lock lock(databaseLock());
    for (const auto& value : values)
        AddChildValue(value);
}

}
