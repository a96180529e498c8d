/*
 * Writes a node's value into the "val" member of its JSON entry and reads it back. Writing goes by
 * the C++ type that is held, reading by the node type stored beside the value, so a type added on
 * one side needs its counterpart on the other.
 */
#include "save/tree/node_type_handler.h"

#include "base/log.h"
#include "save/tree/document.h"
#include "save/tree/node_record.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

void NodeTypeHandler::ImportNodeIntoJChild(const NodeRecord& node, SaveJson& jChild)
{
    // Decimal and BigInteger take the last branch and travel as text, since a double would round
    // long numbers.
    const auto write = [&]<class Held>(Held held) {
        if constexpr (std::is_same_v<Held, std::monostate>)
            Log::Error("Chưa code cho value type này: {}", ToString(node.type()));
        else if constexpr (std::is_same_v<Held, std::string>)
            jChild.Append(KeyDefine::value, SaveJson(std::move(held)));
        else if constexpr (std::is_arithmetic_v<Held>)
            jChild.Append(KeyDefine::value, SaveJson(static_cast<double>(held)));
        else
            jChild.Append(KeyDefine::value, SaveJson(held.ToString()));
    };
    std::visit(write, node.value().held);
}

void NodeTypeHandler::ImportJChildValueIntoNode(const SaveJson& jChildValue, NodeRecord& node, NodeType nodeType)
{
    NodeValue value{nodeType};
    switch (nodeType) {
    case NodeType::Undefined: break;
    case NodeType::String: value.held = jChildValue.AsText(); break;
    case NodeType::Int:
    case NodeType::Bool: value.held = jChildValue.AsInt(); break;
    case NodeType::Float: value.held = static_cast<float>(jChildValue.AsDouble()); break;
    case NodeType::Long: value.held = jChildValue.AsLong(); break;
    // Text that does not parse becomes 0 instead of failing the load.
    case NodeType::Decimal: value.held = Decimal::TryParse(jChildValue.AsText()).value_or(0); break;
    case NodeType::BigInteger: value.held = BigInteger::TryParse(jChildValue.AsText()).value_or(0); break;
    default: Log::Error("Chưa code cho value type này"); break;
    }
    node.SetValue(std::move(value));
}

}
