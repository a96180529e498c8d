/*
 * Turns the children of one owner into a JSON document and back, one level at a time. An object
 * child is written only as its type and id, because its own children belong to a document of their
 * own. Import rebuilds the children through CreateChild, so that loading queues no writes.
 */
#include "save/tree/document.h"

#include "base/log.h"
#include "save/tree/node_type_handler.h"
#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

SaveJson Number(std::int64_t value)
{
    // A double holds whole numbers exactly up to 2^53.
    return SaveJson(static_cast<double>(value));
}

std::int64_t LongMember(const SaveJson& object, std::string_view name, std::int64_t fallback)
{
    const SaveJson* member = object.Find(name);
    return member ? member->AsLong() : fallback;
}

SaveJson ExportEntry(const NodeRecord& child)
{
    SaveJson entry;
    entry.Append(KeyDefine::nodeType, Number(static_cast<std::int32_t>(child.type())));
    if (child.HasNodeId())
        entry.Append(KeyDefine::nodeId, Number(child.nodeId));
    // An undefined child has no value to write, and an object's content is in its own document.
    if (child.type() != NodeType::Undefined && child.type() != NodeType::Object)
        NodeTypeHandler::ImportNodeIntoJChild(child, entry);
    return entry;
}

void ImportEntry(const SaveJson& entry, NodeRecord& child)
{
    const SaveJson* typeNumber = entry.Find(KeyDefine::nodeType);
    const auto type = static_cast<NodeType>(typeNumber ? typeNumber->AsInt() : 0);
    child.nodeId = LongMember(entry, KeyDefine::nodeId, SGConstant::defaultNodeId);
    // Sets the type's zero first, so that an entry without "val" still gets its type and a
    // matching content.
    child.SetValue(NodeValue::EmptyOf(type));
    if (const SaveJson* value = entry.Find(KeyDefine::value))
        NodeTypeHandler::ImportJChildValueIntoNode(*value, child, type);
}

SaveJson StoredDocument(NodeRecord& owner)
{
    if (owner.IsDatabase()) {
        Log::Error("Chưa initialized, to json sẽ lấy từ disk");
    } else {
        Log::Warning("Chưa initialize, to json sẽ lấy từ disk");
        Log::Info("NodeId: {}", owner.nodeId.load());
        Log::Info("Key: {}", owner.key);
    }
    return owner.Load().value_or(SaveJson());
}

}

SaveJson ExportDocument(NodeRecord& owner)
{
    // An owner that was not loaded has no children in memory, so building the document from there
    // would give an empty list even when its file has some.
    if (!owner.isInitialized)
        return StoredDocument(owner);

    SaveJson entries;
    for (int index = 0; index < owner.children.size(); ++index) {
        const NodeRecord& child = *owner.children.At(index);
        entries.Append(child.key, ExportEntry(child));
    }

    SaveJson document;
    if (owner.IsDatabase())
        document.Append(KeyDefine::nodeIdSequence, Number(owner.tree.nodeIdSeq));
    document.Append(KeyDefine::childKeySeq, Number(owner.childKeySeq));
    document.Append(KeyDefine::listChild, std::move(entries));
    return document;
}

bool ImportDocument(NodeRecord& owner, const SaveJson& document)
{
    if (owner.isInitialized) {
        Log::Error("Do thời gian có hạn nên tính năng này hiện tại chỉ ở mức dùng để init");
        return false;
    }

    // With "nIdSeq" at 101, the next id from TakeNodeId is 102.
    if (owner.IsDatabase())
        owner.tree.nodeIdSeq = LongMember(document, KeyDefine::nodeIdSequence, SGConstant::defaultNodeIdSeq);
    owner.childKeySeq = LongMember(document, KeyDefine::childKeySeq, SGConstant::defaultChildKeySeq);
    if (const SaveJson* entries = document.Find(KeyDefine::listChild)) {
        for (const auto& [key, entry] : entries->members())
            ImportEntry(entry, *owner.CreateChild(key));
    }
    owner.isInitialized = true;
    return true;
}

}
