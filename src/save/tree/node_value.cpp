/*
 * Gives a value type its zero in the variant alternative by which NodeTypeHandler later picks the
 * JSON form; Bool shares the 32-bit integer with Int.
 */
#include "save/tree/node_value.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

NodeValue NodeValue::EmptyOf(NodeType type)
{
    switch (type) {
    case NodeType::String: return {type, std::string()};
    case NodeType::Int:
    case NodeType::Bool: return {type, std::int32_t()};
    case NodeType::Float: return {type, float()};
    case NodeType::Long: return {type, std::int64_t()};
    case NodeType::Decimal: return {type, Decimal()};
    case NodeType::BigInteger: return {type, BigInteger()};
    default: return {type};
    }
}

}
