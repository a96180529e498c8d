#pragma once

#include "save/node_type.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

class SaveJson;
struct NodeRecord;

/// How each kind of value is written to a child's entry and read back.
/// A `Long` travels as a JSON number, so only its first 15 digits come back.
namespace NodeTypeHandler {
void ImportNodeIntoJChild(const NodeRecord& node, SaveJson& jChild);
void ImportJChildValueIntoNode(const SaveJson& jChildValue, NodeRecord& node, NodeType nodeType);
}

}
