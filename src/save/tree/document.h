#pragma once

#include "save/json/save_json.h"

// The layout of the save files. A document lists the direct children of the database or of one node:
//     {"nIdSeq":101,"cSeq":-1,"childs":{"openGame":{"nType":1,"nId":101},"music":{"nType":50,"val":1}}}
// Only the database's has "nIdSeq". Everything here needs the database lock.
namespace bonko::inline Vorlan::inline SaveGameSystem {

struct NodeRecord;

namespace KeyDefine {
inline constexpr std::string_view nodeIdSequence = "nIdSeq";
inline constexpr std::string_view listChild = "childs";
inline constexpr std::string_view childKeySeq = "cSeq";
inline constexpr std::string_view nodeType = "nType";
inline constexpr std::string_view nodeId = "nId";
inline constexpr std::string_view value = "val";
}

/// For an owner that was never loaded it is the stored document.
SaveJson ExportDocument(NodeRecord& owner);
/// Fills an owner that was never loaded, and marks nothing. Any other is refused with an error in the log.
bool ImportDocument(NodeRecord& owner, const SaveJson& document);

}
