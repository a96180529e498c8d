#include "save/saturate.h"
#include "save/sg_node.h"
#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

void Store(NodeRecord& node, NodeValue value)
{
    const std::scoped_lock lock(node.tree.lock);
    node.SetValue(std::move(value));
    node.MarkParentChanged();
}

// How each kind that is held becomes the kind that is wanted.

template <class Wanted>
Wanted Convert(std::int64_t held)
{
    return static_cast<Wanted>(held);
}

template <class Wanted>
Wanted Convert(std::int32_t held)
{
    return Convert<Wanted>(std::int64_t{held});
}

template <class Wanted>
Wanted Convert(float held)
{
    if constexpr (std::is_same_v<Wanted, float>)
        return held;
    else if constexpr (std::is_same_v<Wanted, Decimal>)
        return Decimal::FromFloat(held);
    else if constexpr (std::is_same_v<Wanted, BigInteger>)
        return BigInteger::FromDouble(held);
    else if constexpr (std::is_same_v<Wanted, bool>)
        return Saturate<int>(held) != 0;
    else
        return Saturate<Wanted>(held);
}

/// From a `Decimal` or a `BigInteger`, whose conversions throw when out of range.
template <class Wanted, class Exact>
Wanted Convert(const Exact& held)
{
    if constexpr (std::is_same_v<Wanted, Exact> || std::is_same_v<Wanted, Decimal>)
        return Wanted(held);
    else if constexpr (std::is_same_v<Wanted, BigInteger>)
        return held.ToBigInteger();
    else if constexpr (std::is_same_v<Wanted, float>)
        return held.ToFloat();
    else if constexpr (std::is_same_v<Wanted, std::int64_t>)
        return held.ToLong();
    else
        return static_cast<Wanted>(held.ToInt());
}

template <class Wanted>
Wanted ReadNumber(const NodeRecord& node, const Wanted& defaultValue)
{
    const NodeValue value = node.value();
    if (value.type == NodeType::Undefined)
        return defaultValue;
    if (value.type == NodeType::Object)
        throw std::runtime_error("Node value is not primitive");

    const auto convert = [&]<class Held>(const Held& held) -> Wanted {
        if constexpr (std::is_same_v<Held, std::string>)
            throw std::runtime_error("Node value is not number");
        else if constexpr (std::is_same_v<Held, std::monostate>)
            throw std::runtime_error("Not programmed for this value type yet: " + ToString(value.type));
        else
            return Convert<Wanted>(held);
    };
    return std::visit(convert, value.held);
}

/// No text fits two of the patterns, so the order of trying them makes no difference.
DateTime ParseStoredMoment(std::string_view text)
{
    if (const auto moment = DateTime::TryParseExact(text, DateTime::kDateTimePattern))
        return *moment;
    if (const auto date = DateTime::TryParseExact(text, DateTime::kDatePattern))
        return *date;
    return DateTime::ParseExact(text, DateTime::kTimePattern);
}

}

void SGNode::SetString(std::string_view value) const
{
    Store(record(), {NodeType::String, std::string(value)});
}

void SGNode::SetInt(int value) const
{
    Store(record(), {NodeType::Int, value});
}

void SGNode::SetFloat(float value) const
{
    Store(record(), {NodeType::Float, value});
}

void SGNode::SetLong(std::int64_t value) const
{
    Store(record(), {NodeType::Long, value});
}

void SGNode::SetDecimal(const Decimal& value) const
{
    Store(record(), {NodeType::Decimal, value});
}

void SGNode::SetBool(bool value) const
{
    Store(record(), {NodeType::Bool, value ? 1 : 0});
}

void SGNode::SetBigInt(const BigInteger& value) const
{
    Store(record(), {NodeType::BigInteger, value});
}

void SGNode::SetDateTime(DateTime value) const
{
    SetString(value.ToString(DateTime::kDateTimePattern));
}

void SGNode::SetDate(DateTime value) const
{
    SetString(value.ToString(DateTime::kDatePattern));
}

void SGNode::SetTime(DateTime value) const
{
    SetString(value.ToString(DateTime::kTimePattern));
}

std::string SGNode::GetString(std::string_view defaultValue) const
{
    NodeValue value = record().value();
    if (value.type == NodeType::Undefined)
        return std::string(defaultValue);
    if (value.type != NodeType::String)
        throw std::runtime_error("Node value is not string");
    return std::get<std::string>(std::move(value.held));
}

int SGNode::GetInt(int defaultValue) const
{
    return ReadNumber(record(), defaultValue);
}

float SGNode::GetFloat(float defaultValue) const
{
    return ReadNumber(record(), defaultValue);
}

std::int64_t SGNode::GetLong(std::int64_t defaultValue) const
{
    return ReadNumber(record(), defaultValue);
}

Decimal SGNode::GetDecimal(const Decimal& defaultValue) const
{
    return ReadNumber(record(), defaultValue);
}

bool SGNode::GetBool(bool defaultValue) const
{
    return ReadNumber(record(), defaultValue);
}

BigInteger SGNode::GetBigInt(const BigInteger& defaultValue) const
{
    return ReadNumber(record(), defaultValue);
}

DateTime SGNode::GetDateTime(DateTime defaultValue) const
{
    const std::string text = GetString();
    return text.empty() ? defaultValue : ParseStoredMoment(text);
}

DateTime SGNode::GetDate(DateTime defaultValue) const
{
    const std::string text = GetString();
    return text.empty() ? defaultValue : ParseStoredMoment(text).date();
}

DateTime SGNode::GetTime(DateTime defaultValue) const
{
    return GetDateTime(defaultValue);
}

bool SGNode::EqualsTime(DateTime otherTimeValue) const
{
    return GetTime().ToString(DateTime::kTimePattern) == otherTimeValue.ToString(DateTime::kTimePattern);
}

}
