#pragma once

#include <cstdint>
#include <string>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// What a node holds. The numbers are in the save files; dates and times are `String` nodes.
enum class NodeType : std::int32_t {
    Undefined = 0,
    Object = 1,
    String = 10,
    Int = 20,
    Float = 21,
    Long = 22,
    Decimal = 23,
    Bool = 50,
    BigInteger = 80,
};

/// The type's name, or its number when it has none.
std::string ToString(NodeType type);

namespace SGConstant {
/// The sequences hold the last number handed out: the first key is "0" and the first node id 101.
inline constexpr std::int64_t defaultChildKeySeq = -1;
inline constexpr std::int64_t defaultNodeIdSeq = 100;
/// No node id.
inline constexpr std::int64_t defaultNodeId = 0;
}

}
