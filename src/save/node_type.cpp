/*
 * Turns a node type into readable text by a switch over the known values, with the bare number as
 * the fallback.
 */
#include "save/node_type.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

std::string ToString(NodeType type)
{
    switch (type) {
    case NodeType::Undefined: return "Undefined";
    case NodeType::Object: return "Object";
    case NodeType::String: return "String";
    case NodeType::Int: return "Int";
    case NodeType::Float: return "Float";
    case NodeType::Long: return "Long";
    case NodeType::Decimal: return "Decimal";
    case NodeType::Bool: return "Bool";
    case NodeType::BigInteger: return "BigInteger";
    }
    // A value of 30 matches no case and comes back as "30".
    return std::to_string(static_cast<int>(type));
}

}
