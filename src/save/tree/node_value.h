#pragma once

#include "base/decimal.h"
#include "save/node_type.h"

#include <string>
#include <variant>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// A node's type with what it holds. A `Bool` is held as an integer.
struct NodeValue {
    /// That type's zero, or nothing for a type that carries no value.
    static NodeValue EmptyOf(NodeType type);

    NodeType type = NodeType::Undefined;
    std::variant<std::monostate, std::string, std::int32_t, float, std::int64_t, Decimal, BigInteger> held;
};

}
